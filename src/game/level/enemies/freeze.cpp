/*
 * Freezes enemies and runs the ice block around them. FreezeEnemyComponent holds the frozen state,
 * signals its start and end, and has the enemy place a random ice prefab. FreezeIce times its own
 * block: it appears, cracks, shatters and goes back to the pool.
 */
#include "game/level/enemies/freeze.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/base_enemy.h"

namespace {

constexpr float kCrackingSeconds = 1;

}  // namespace

void FreezeIce::Describe(Fields& fields) {
  fields.Required("expPrefab", expPrefab);
  fields.Optional("spriteRenderer", spriteRenderer);
  fields.Optional("soundFreeze", soundFreeze);
  fields.Optional("soundCrack", soundCrack);
  fields.Optional("soundShatter", soundShatter);
}

void FreezeIce::OnCreate() {
  if (!spriteRenderer) spriteRenderer = Object().GetComponentInChildren<Renderer>();
  // The block's figure may sit in a child that sizes it for its enemy.
  animator = Object().GetComponentInChildren<Animator>();
}

// The callback is taken out before it is called, so disabling again does not repeat it.
void FreezeIce::OnDisable() { std::exchange(onGone, {})(); }

void FreezeIce::StartFreeze(float duration) {
  PlayAppearAnimation();
  brokenRoutine.Stop();
  brokenRoutine = StartRoutine(CrackAndShatter(duration));
}

Routine FreezeIce::CrackAndShatter(float duration) {
  // Cracking takes up the last second of the duration: a freeze of 3 seconds waits 2, then cracks
  // for 1.
  co_await Seconds(duration - kCrackingSeconds);
  PlayBrokenAnimation();
  co_await Seconds(kCrackingSeconds);
  DoBroken();
}

void FreezeIce::DoBroken() {
  if (!IsRunning()) return;
  SpawnExpPrefab();
  SpawnerManager::Instance()->Destroy(Object());
  Object().SetActive(false);
}

void FreezeIce::PlayAppearAnimation() {
  animator->Restart("Appear");
  PlayCrowdSound(soundFreeze);
}

void FreezeIce::PlayBrokenAnimation() {
  animator->Restart("Broken");
  PlayCrowdSound(soundCrack);
}

void FreezeIce::SpawnExpPrefab() {
  SpawnerManager::Instance()->Instantiate(expPrefab, Position());
  PlayCrowdSound(soundShatter);
}

void FreezeEnemyComponent::Init(BaseEnemy& owner) { enemy = owner; }

void FreezeEnemyComponent::DoFreeze(float duration) {
  // A freeze during another is ignored and does not lengthen it.
  if (isFreezing) return;
  // After BrokenIce() the earlier routine may still be waiting; it would end the new freeze too
  // soon.
  freezeRoutine.Stop();
  freezeRoutine = StartRoutine(Freezing(duration));
}

Routine FreezeEnemyComponent::Freezing(float duration) {
  isFreezing = true;
  OnFreezeStart();
  enemy->freezeDuration = duration;
  if (!enemy->freezeIcePrefabs.empty()) {
    enemy->PlaceIce(Random::Pick(enemy->freezeIcePrefabs), enemy->iceSize, enemy->GetSortingOrder());
  }
  co_await Seconds(duration);
  isFreezing = false;
  OnFreezeEnd();
}

void FreezeEnemyComponent::BrokenIce() {
  enemy->BreakIce();
  isFreezing = false;
}
