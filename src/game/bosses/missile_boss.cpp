/*
 * Turns the boss's flight into a lean and readies the missiles it launches. Each update from the
 * mover compares the position with the last one seen, and asks the subclass for a new clip when
 * the direction changes. A missile is loaded at one of two launchers and given its target and its
 * arrival action here, while setting it moving is left to the caller.
 */
#include "game/bosses/missile_boss.h"

#include "engine/animation/skeleton.h"
#include "game/level/enemies/common_helper.h"
#include "game/level/enemies/projectiles.h"
#include "game/player/player_controller.h"

void MissileBoss::Describe(Fields& fields) {
  BaseBoss::Describe(fields);
  fields.Required("missilePrefab", homingMissile.prefab);
  fields.Optional("missileDamage", homingMissile.damage);
  fields.Optional("missileSpeed", homingMissile.speed);
  fields.Optional("missileHealth", homingMissile.health);
  fields.Required("missileOriginLeft", missileOriginLeft);
  fields.Required("missileOriginRight", missileOriginRight);
  fields.Optional("missileScreenShakeAmplitude", missileScreenShakeAmplitude);
  fields.Optional("missileCountLevels", missileCountLevels);
}

void MissileBoss::Validate() {
  BaseBoss::Validate();
  RefuseEmpty("missileCountLevels", missileCountLevels);
}

void MissileBoss::AddEvents() { bossMover->OnUpdate.Add(this, &MissileBoss::UpdateMovingAnimation); }

void MissileBoss::PlayMoveAnimation() {
  PlayLean(MovingDirection::Vertical);
  // Starting afresh from here keeps the first update from measuring a step that began before this
  // move.
  lastPosition = Position();
}

void MissileBoss::UpdateMovingAnimation() {
  using enum MovingDirection;
  const float x = Normalized(Position() - lastPosition).x;
  lastPosition = Position();
  // The vector is normalized, so x is the sideways share of the step: (3, 4) gives 0.6 and stays
  // Vertical, while (4, 1) gives about 0.97 and leans Right.
  const MovingDirection direction = x >= 0.8f ? Right : x < -0.8f ? Left : Vertical;
  if (std::exchange(movingDirection, direction) != direction) PlayLean(direction);
}

float MissileBoss::PlaySkeletonAnimation(const std::string& name, bool loop, bool flipX) {
  const auto skeleton = GetComponent<Skeleton>();
  skeleton->Figure().flipX = flipX;
  return skeleton->SetAnimation(0, name, loop).Duration();
}

Ref<ProjectileToTarget> MissileBoss::LoadMissile(bool onLeft, float rotation) const {
  const Vec2 origin = (onLeft ? missileOriginLeft : missileOriginRight)->Position();
  const auto missile = Load(homingMissile, origin, rotation).As<ProjectileToTarget>();
  AimAtPlayer(*missile, {missileScreenShakeAmplitude});
  return missile;
}

void MissileBoss::AimAtPlayer(ProjectileToTarget& missile, Jolt jolt) {
  missile.targetPosition = ScenePlayer()->positionCreateBlood->Position();
  // The jolt is captured by value because the action runs after this call has returned.
  missile.OnFinishMoveToTarget = [jolt](Ref<DamageableEntity> arrived) {
    ::HurtPlayer(arrived->damage, arrived->shieldPenetration, jolt);
    arrived->Hide();
  };
}
