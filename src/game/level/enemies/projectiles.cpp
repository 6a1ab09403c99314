/*
 * Moves enemy projectiles once StartMoving is called, in three ways. Some fly to a point that is
 * fixed at launch, the missile steers itself from a routine, and the rest take a step in each
 * Update and then look for a collision. A target or direction has to be set before StartMoving.
 * OnDisable clears launch state, so that a pooled object does not carry it into its next flight.
 */
#include "game/level/enemies/projectiles.h"

#include "game/core/helpers/motion.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/player_controller.h"

namespace {

// After this long a missile points straight at its target.
constexpr float kMissileTurnSeconds = 5;
constexpr float kMissileReach = 1;

}  // namespace

void ProjectileCurveDamageToPlayer::StartMoving() {
  DamageableEntity::StartMoving();
  if (!player) return Hide();
  FlyAlong(KT_MoveHelper::GetCurvePath(Position(), player->positionCreateBlood->Position(), false),
           {this, &ProjectileCurveDamageToPlayer::OnCompleteMoving});
}

void ProjectileStraightDamageToPlayer::StartMoving() {
  DamageableEntity::StartMoving();
  if (!player) return Hide();
  FlyAlong({player->positionCreateBlood->Position()}, {this, &ProjectileStraightDamageToPlayer::OnCompleteMoving});
}

void ProjectileToTarget::Describe(Fields& fields) {
  DamageableEntity::Describe(fields);
  fields.Optional("lookAtTargetExtraAngle", lookAtTargetExtraAngle);
}

void ProjectileToTarget::OnDisable() {
  DamageableEntity::OnDisable();
  IsCanTakeDamage = true;
  // A handler left here would be called for the next flight, which may belong to another launcher.
  OnFinishMoveToTarget = {};
}

void ProjectileStraightToTarget::Describe(Fields& fields) {
  ProjectileToTarget::Describe(fields);
  fields.Optional("IsLookAtTarget", IsLookAtTarget);
}

void ProjectileStraightToTarget::StartMoving() {
  DamageableEntity::StartMoving();
  LookAtTarget();
  FlyAlong({targetPosition}, {this, [this] { OnFinishMoveToTarget(this); }});
}

void ProjectileStraightToTarget::LookAtTarget() {
  if (IsLookAtTarget) KT_RotateHelper::LookAtDestination(Object(), targetPosition, lookAtTargetExtraAngle);
}

void ProjectileStraightToTarget::OnDisable() {
  ProjectileToTarget::OnDisable();
  IsLookAtTarget = false;
}

void ProjectileMissileFlyToTarget::StartMoving() {
  DamageableEntity::StartMoving();
  MissileFlyToTarget();
}

void ProjectileMissileFlyToTarget::MissileFlyToTarget() {
  // Only one routine may steer, so a relaunch stops the old one. The target is passed by value:
  // changing targetPosition later does not redirect the flight.
  homing.Stop();
  homing = StartRoutine(Home(targetPosition));
}

Routine ProjectileMissileFlyToTarget::Home(Vec2 target) {
  SceneObject& missile = Object();
  float elapsed = 0;
  while (KT_SpaceHelper::GetDistanceMahattan(Position(), target) > kMissileReach) {
    // The turn below is not scaled by frame time, so without this check the missile would keep
    // rotating while time stands still.
    if (Time::Delta() > 0) {
      // Takes the shorter way round: from -170 to 170 degrees the difference is 340, which becomes
      // -20.
      const float turn = std::remainder(AngleOf(target - Position()) - AngleOf(missile.Up()), 360.f);
      // The share of the remaining angle taken each frame grows with age: none at first, half at
      // 2.5 seconds, all from 5 seconds on.
      missile.Rotate(turn * Clamp01(elapsed / kMissileTurnSeconds));
      missile.Translate(missile.Up() * speed * Time::Delta());
      elapsed += Time::Delta();
    }
    co_await NextFrame();
  }
  OnFinishMoveToTarget(this);
}

void ProjectileUntilCollision::Describe(Fields& fields) {
  DamageableEntity::Describe(fields);
  fields.Required("layerCheckCollider", layerCheckCollider);
}

void ProjectileUntilCollision::StartMoving() {
  DamageableEntity::StartMoving();
  IsActive = true;
}

void ProjectileUntilCollision::OnDisable() {
  DamageableEntity::OnDisable();
  IsActive = false;
}

void ProjectileUntilCollision::Update() {
  if (!IsActive) return;
  Moving();
  CheckCollider();
}

// The first hit ends the flight whatever its layer; HurtPlayer decides whether it also does
// damage. The object must carry a BoxCollider.
void ProjectileUntilCollision::CheckCollider() {
  const auto box = GetComponent<BoxCollider>();
  const auto hit = Physics::First(CommonHelper::GetHitsBoxCollider(*box, Object(), layerCheckCollider));
  if (!hit) return;
  HurtPlayer(*hit);
  Hide();
}

void ProjectileUntilCollision::HurtPlayer(const Hit& hit) {
  if (!player || hit.object->GetLayer() != Layer::Named("Bound")) return;
  player->Hurt(damage, shieldPenetration);
  player->CreateBloodExp();
  player->CreateSmoke(Position());
}

void ProjectileMoveByDirection::Describe(Fields& fields) {
  ProjectileUntilCollision::Describe(fields);
  fields.Optional("moveDirection", moveDirection);
}

void ProjectileMoveByDirection::StartMoving() {
  ProjectileUntilCollision::StartMoving();
  KT_RotateHelper::RotateByDirection(Object(), moveDirection, 0);
}

// Normalizing keeps the length of moveDirection out of the speed: {0, -5} flies as fast as {0,
// -1}.
void ProjectileMoveByDirection::Moving() { Object().Translate(Normalized(moveDirection) * speed * Time::Delta()); }

void ProjectileFreeFallToPlayer::Describe(Fields& fields) {
  ProjectileUntilCollision::Describe(fields);
  fields.Optional("gravity", gravity);
}

void ProjectileFreeFallToPlayer::Moving() {
  // Velocity changes before the step uses it: from rest, with gravity 9.8 and a frame of 0.1
  // seconds, it becomes -0.98 and the drop is 0.098.
  velocity.y -= gravity * Time::Delta();
  Object().Translate(velocity * Time::Delta());
}
