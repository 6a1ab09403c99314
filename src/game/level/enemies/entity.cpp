/*
 * Gives small shootable objects their health, hit feedback and end, and lets projectiles fly at
 * the player. TakeDamage() adds up damage, shows the hit and, once health is used up, enters
 * stateDestroyed, whose handler calls Hide(). DamageableEntity adds a path motion that a hit slows
 * for a moment; on arrival it hurts the player and ends through the same Hide().
 */
#include "game/level/enemies/entity.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/player_controller.h"

// The handler is virtual, so a derived class changes what destruction does by overriding it.
BaseEntity::BaseEntity() { stateDestroyed.OnEnterState = {this, &BaseEntity::OnEnterStateDestroyed}; }

void BaseEntity::Describe(Fields& fields) {
  AbstractFSMBehaviour::Describe(fields);
  fields.Optional("maxHealth", maxHealth);
  fields.Optional("IsCanTakeDamage", IsCanTakeDamage);
  fields.Optional("spriteRenderer", spriteRenderer);
  fields.Optional("takeDamageEffect", takeDamageEffect);
  fields.Optional("effectsDestroy", effectsDestroy);
  fields.Optional("effectDestroyPosition", effectDestroyPosition);
  fields.Optional("soundDestroy", soundDestroy);
}

void BaseEntity::OnEnable() {
  // Damage is counted up instead of health down, so a launcher may set maxHealth before or after
  // enabling.
  damageTaken = 0;
  SwitchState(stateWhole);
}

void BaseEntity::OnDisable() {
  if (!flash.IsActive()) return;
  flash.Kill();
  // Killing the flash midway would leave the renderer partly red for its next use.
  spriteRenderer->color = Color::White();
}

void BaseEntity::TakeDamage(float amount, const DamageExtraInfomation&) {
  if (!IsCanTakeDamage || !IsRunning()) return;
  damageTaken += amount;
  ShowTakeDamageColor();
  ShowTakeDamageEffect();
  OnTakeDamage();
  // Health may pass below zero: with maxHealth 3, two hits of 2 leave 1 and then -1, which
  // destroys it.
  if (Health() <= 0) SwitchState(stateDestroyed);
}

void BaseEntity::ShowTakeDamageColor() {
  if (!spriteRenderer) return;
  spriteRenderer->color = Color::Red();
  flash.Kill();
  flash = Tween::Tint(spriteRenderer, Color::White(), 0.25f);
}

void BaseEntity::ShowTakeDamageEffect() {
  if (takeDamageEffect) SpawnerManager::Instance()->Instantiate(takeDamageEffect, Position());
}

void BaseEntity::Hide() {
  if (!IsRunning()) return;
  SpawnEffectDestroy();
  SpawnerManager::Instance()->Destroy(Object());
  // One that the pool did not make would fly on until the frame ends.
  Object().SetActive(false);
}

void BaseEntity::SpawnEffectDestroy() {
  // Without any destroy effect the sound is skipped too.
  if (effectsDestroy.empty()) return;
  SpawnerManager::Instance()->Instantiate(Random::Pick(effectsDestroy),
                                          effectDestroyPosition ? effectDestroyPosition->Position() : Position());
  if (soundDestroy) SoundManager::Instance()->PlayChannelSound(Id(), soundDestroy);
}

void DamageableEntity::Describe(Fields& fields) {
  BaseEntity::Describe(fields);
  fields.Optional("damage", damage);
  fields.Optional("speed", speed);
  fields.Optional("shieldPenetration", shieldPenetration);
  fields.Optional("slowDownPercent", slowDownPercent);
}

void DamageableEntity::OnDisable() {
  BaseEntity::OnDisable();
  pathMotion.Kill();
}

void DamageableEntity::StartMoving() {
  if (!player) player = ScenePlayer();
}

void DamageableEntity::FlyAlong(std::vector<Vec2> points, Delegate<> onArrival) {
  pathMotion.Kill();
  pathMotion = Tween::PathAtSpeed(Object(), std::move(points), speed).OnComplete(onArrival);
}

void DamageableEntity::OnCompleteMoving() {
  // Without a player the projectile still ends here, but hurts nobody.
  if (player) {
    player->Hurt(damage, shieldPenetration);
    player->CreateBloodExp();
  }
  Hide();
}

void DamageableEntity::SlowDown() {
  if (!pathMotion.IsActive()) return;
  // A further hit restarts the half second; otherwise the older routine would restore full speed
  // too early.
  slowDownRoutine.Stop();
  slowDownRoutine = StartRoutine(SlowDownBriefly());
}

Routine DamageableEntity::SlowDownBriefly() {
  pathMotion.SetTimeScale(slowDownPercent);
  co_await Seconds(0.5f);
  pathMotion.SetTimeScale(1);
}

void DamageableEntity::DoDamage(const SceneObject& victim) {
  if (const auto target = victim.GetComponentInParent<IDamagable>()) {
    // The type is None instead of the default Normal, and the weapon stays NONE.
    target->TakeDamage(damage, {.damageByType = DamagedByType::None});
  }
}
