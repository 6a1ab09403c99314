#pragma once

#include <string>

#include "game/level/enemies/projectiles.h"

class ParticleSystem;
class Skeleton;

// A clip that plays once, and the loop that follows it.
struct StartThenLoop {
  void DescribeIn(Fields& fields);
  void PlayOn(Skeleton& skeleton) const;

  std::string animationStart;
  std::string animationLoop;
};

// A homing missile with a flame and a trail of smoke, which lingers when it is gone.
class BossHomingMissile : public ProjectileMissileFlyToTarget {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnDisable() override;
  void Ignite();

 private:
  StartThenLoop flame;
  Template trailEffect;
  Ref<SceneObject> trailPosition;
  Ref<ParticleSystem> trail;
};

// Homes from the moment it is fired.
class BossIronManMissileSmall : public BossHomingMissile {
 public:
  void StartMoving() override;
};

// Veers off to angleRotate first, and homes only after a while.
class BossDrAlienMissile : public BossHomingMissile {
 public:
  void Describe(Fields& fields) override;
  void StartMoving() override;

  float angleRotate = 0;

 private:
  void OnDisable() override;
  Routine VeerThenHome();

  float delayLookAtTarget = 1;
  Tween veer;
};

// One of a rain. It is started twice: to climb, and to dive.
class BossIronManMissileBig : public ProjectileStraightToTarget {
 public:
  void Describe(Fields& fields) override;
  void StartMoving() override;

 private:
  StartThenLoop flame;
};

// The burn of Old Barnacle's beam on the hero. It flares up a moment after it is shown.
class BossIronManLaserEffect : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { StartRoutine(FlareUp()); }
  Routine FlareUp();

  Ref<Skeleton> laserAnimation;
  StartThenLoop flare;
};
