#pragma once

#include "game/core/sound/sound_manager.h"

// The sounds of a boss's death, staged afresh each time its death object is enabled: a cry, a second later the middle,
// and then an ending of its own. The object has to last until that is over.
class BossDeathSequence : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { StartRoutine(Begin()); }
  virtual Routine MiddleAndEnd() = 0;
  Routine SoundMiddleFor(float seconds) const;
  Routine LoopMiddleFor(float seconds) const;

  AudioClipExtend soundDeathEnd, soundDeathEnd02;

 private:
  Routine Begin();

  AudioClipExtend soundDeathStart, soundDeathLoop;
};

class BossKrakenDeadScript : public BossDeathSequence {
  Routine MiddleAndEnd() override;
};

class BossIronManDeadScript : public BossDeathSequence {
  Routine MiddleAndEnd() override;
};

class BossVorgoDeadScript : public BossDeathSequence {
  Routine MiddleAndEnd() override;
};

class BossAlienDeadScript : public BossDeathSequence {
  Routine MiddleAndEnd() override;
};

// It also bleeds, after a while.
class BossZozaMilitaryDeadAnimation : public BossDeathSequence {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  Routine MiddleAndEnd() override;
  Routine Bleed();

  Ref<SceneObject> bloodParticle;
  float delayTurnOnBlood = 9;
};
