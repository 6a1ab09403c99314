#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// Idle movement at random moments. Every range is `[least, most]`, and every interval is in seconds.

class Animator;
class Skeleton;
class StageLockAnimation;

// Replays one state of the animator on its object.
class AnimatorSequencePlay : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override { StartRoutine(Replay()); }
  Routine Replay();

  std::string animationName;
  Vec2 intervalRange{};
};

// Does something each time an interval has passed.
class RandomDoSomeThing : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("intervalRange", intervalRange); }

 protected:
  virtual void DoStuff() {}

 private:
  void OnStart() override;
  void Update() override;

  Vec2 intervalRange{};
  float timeElapsed = 0;
  float interval = 0;
};

// These three each pick one of their list, and leave it at that if it is inactive.

class RandomPlayLockStageAnimations : public RandomDoSomeThing {
 public:
  void Describe(Fields& fields) override;

 private:
  void DoStuff() override;

  std::vector<Ref<StageLockAnimation>> lockAnimations;
};

// On track 1, over whatever else the skeleton plays.
class RandomPlaySkeletonGraphicAnimation : public RandomDoSomeThing {
 public:
  void Describe(Fields& fields) override;

 private:
  void DoStuff() override;

  std::vector<Ref<Skeleton>> animators;
  std::string animationName;
};

class RandomPlayAnimationControl : public RandomDoSomeThing {
 public:
  void Describe(Fields& fields) override;

 private:
  void DoStuff() override;

  std::vector<Ref<Animator>> animators;
  std::string animationName;
};

// Keeps changing the size at which the particles of its object are born.
class RandomSizeOverTimeParticle : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetParticleStartSize(float size);

 private:
  void OnCreate() override { StartRoutine(Wander()); }
  Routine Wander();

  Vec2 intervalChangeSizeRange{};
  Vec2 sizeRange{};
};
