/*
 * Halts the walk once the player is in range and then throws at him in an endless loop. Each
 * active frame checks the distance, StartAttacking switches the state, and leaving that state
 * stops the loop.
 */
#include "game/level/enemies/zombie_thrower.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/bullets/bullet_enemy_thrower.h"
#include "game/player/player_controller.h"

void ZombieThrower::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Required("distanceToAttack", distanceToAttack);
  fields.Required("bulletPrefab", bulletPrefab);
  fields.Required("attackPoint", attackPoint);
  fields.Optional("throwDelay", throwDelay);
  fields.Optional("soundThrow", soundThrow);
}

void ZombieThrower::OnDuringActiveState() {
  const auto player = ScenePlayer();
  if (!player || glm::distance(Position(), player->Position()) >= distanceToAttack) return;
  enemyMover->StopMoving(false);
  StartAttacking();
}

Routine ZombieThrower::Attack() {
  for (;;) {
    animator->SetTrigger(AttackTrigger());
    PlayCrowdSound(soundAttack);
    co_await Seconds(throwDelay);
    // The aim is taken at the release, not at the start of the swing. Without a player the swing
    // goes on but nothing is thrown.
    if (const auto player = ScenePlayer()) SpawnBullet(player->Position());
    // Comes on top of throwDelay: a rate of 2 with the default delay means a throw every 2.4
    // seconds.
    co_await Seconds(attackRate);
  }
}

void ZombieThrower::SpawnBullet(Vec2 destination) {
  const auto object = SpawnerManager::Instance()->Instantiate(bulletPrefab, attackPoint->Position());
  const auto bullet = object->GetComponent<BulletEnemyThrower>();
  // The bullet gets its numbers and destination before Active launches it.
  bullet->damage = realDamage;
  bullet->shieldPenetration = shieldPenetration;
  bullet->SetMoveDestination(destination);
  bullet->Active();
  PlayCrowdSound(soundThrow);
}
