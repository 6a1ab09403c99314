/*
 * Flies a bullet to a set point with a tween and hurts the hero on arrival, with no collision
 * check on the way.
 */
#include "game/player/bullets/bullet_enemy_thrower.h"

#include "game/core/helpers/motion.h"
#include "game/player/player_controller.h"

void BulletEnemyThrower::Describe(Fields& fields) {
  BaseBullet::Describe(fields);
  fields.Optional("soundArrival", soundArrival);
}

void BulletEnemyThrower::Active() {
  BaseBullet::Active();
  // `Move` reads the destination and the speed here, so both have to be set before `Active`.
  flight = Move().SetEase(Ease::Linear).OnComplete({this, &BulletEnemyThrower::OnCompleteMoving});
}

Tween BulletEnemyThrower::Move() {
  return Tween::Path(Object(), KT_MoveHelper::GetCurvePath(Position(), destination), speed);
}

void BulletEnemyThrower::OnDisable() {
  BaseBullet::OnDisable();
  // A flight left running would go on moving the object after the pool has taken it back.
  flight.Kill();
}

// Hidden first: a fatal hit may have the pool take it back.
void BulletEnemyThrower::OnCompleteMoving() {
  if (!isActive) return;
  HideBullet();
  SoundManager::Instance()->PlaySound(soundArrival);
  if (const auto player = FindFirst<PlayerController>()) {
    player->Hurt(damage, shieldPenetration);
    player->CreateBloodExp();
  }
}

Tween BulletEnemyThrowerStraight::Move() {
  KT_RotateHelper::LookAtDestination(Object(), destination);
  const float distance = KT_SpaceHelper::GetDistanceMahattan(Position(), destination);
  // A distance of 6 at a speed of 3 takes 2 seconds; a speed of 0 or less gives a duration of 0
  // instead of a division by zero.
  return Tween::Move(Object(), destination, speed > 0 ? distance / speed : 0);
}
