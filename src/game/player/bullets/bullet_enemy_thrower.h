#pragma once

#include "engine/tween/tween.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/bullets/base_bullet.h"

// What a zombie lobs at the hero. It cannot miss, and `speed` is its time of flight in seconds.
class BulletEnemyThrower : public BaseBullet {
 public:
  void Describe(Fields& fields) override;
  void SetMoveDestination(Vec2 target) { destination = target; }
  void Active() override;

  float shieldPenetration = 0;

 protected:
  virtual Tween Move();

  Vec2 destination{};

 private:
  void OnDisable() override;
  void OnCompleteMoving();

  AudioClipExtend soundArrival;
  Tween flight;
};

// The same, but flying point first at `speed` units a second.
class BulletEnemyThrowerStraight : public BulletEnemyThrower {
 private:
  Tween Move() override;
};
