#pragma once

#include <string>

#include "game/bosses/base_boss.h"

class ProjectileToTarget;

enum class MovingDirection { Vertical, Left, Right };

// A flying boss with a Skeleton and a homing-missile launcher on each side. It leans the way it is going.
class MissileBoss : public BaseBoss {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 protected:
  void AddEvents() override;
  void PlayMoveAnimation() override;
  virtual void PlayLean(MovingDirection direction) = 0;
  // Gives the seconds that it lasts at normal speed.
  float PlaySkeletonAnimation(const std::string& name, bool loop, bool flipX = false);

  // Levels count from 0, and wrap round.
  int MissileCount(int level) const { return WrappedAt(missileCountLevels, level); }
  // A random heading out to one side, in degrees from straight up.
  static float LaunchAngle(bool toLeft) { return Random::Range(45.f, 140.f) * (toLeft ? 1 : -1); }
  // On a launcher and aimed, but not yet moving.
  Ref<ProjectileToTarget> LoadMissile(bool onLeft, float rotation) const;
  // What the missile does on arrival needs no boss.
  static void AimAtPlayer(ProjectileToTarget& missile, Jolt jolt);

  MovingDirection movingDirection = MovingDirection::Vertical;

 private:
  void UpdateMovingAnimation();

  Shot homingMissile{.health = 3000, .speed = 5, .damage = 5};
  Ref<SceneObject> missileOriginLeft;
  Ref<SceneObject> missileOriginRight;
  float missileScreenShakeAmplitude = 2;
  std::vector<int> missileCountLevels{2, 3, 5};

  Vec2 lastPosition{};
};
