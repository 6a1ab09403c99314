/*
 * Keeps the hero's health and shield and carries him through hits, death and revival. Changes to
 * the two values go through SetHealth and SetShield, which limit them and raise an event, and the
 * barricade follows them through those events. A hit lowers one of the two, plays the hurt effects
 * and, at zero health, enters the dying state, whose entry runs Die. SetUpAttributes builds the
 * starting values from the loadout.
 */
#include "engine/animation/animator.h"
#include "game/core/effects/particle_effects.h"
#include "game/core/events.h"
#include "game/core/helpers/motion.h"
#include "game/core/pool/spawner_manager.h"
#include "game/player/equipment/item_records.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/feedback.h"
#include "game/player/player_barrier.h"
#include "game/player/player_controller.h"
#include "game/player/weapons/base_weapon.h"

namespace {

std::vector<Ref<BaseWeapon>> CarriedGuns() {
  std::vector<Ref<BaseWeapon>> guns;
  for (const auto& object : PlayerEquipmentContainer::Instance()->activeGuns) {
    if (object) guns.push_back(object->GetComponent<BaseWeapon>());
  }
  return guns;
}

}  // namespace

void PlayerController::SetHealth(float value) {
  // Only the top is limited here; Hurt itself keeps the value from going below zero. With 80 of
  // 100, storing 120 gives 100 and reports a change of 20.
  value = std::min(value, maxHealth);
  const float change = value - std::exchange(currentHealth, value);
  if (change < 0) isHurt = true;
  GlobalEventsTrigger::TriggerEventOnPlayerHealthChange(maxHealth, value, change);
}

void PlayerController::SetShield(float value) {
  value = std::max(std::min(value, maxShield), 0.f);
  const float change = value - std::exchange(currentShield, value);
  GlobalEventsTrigger::TriggerEventOnPlayerShieldChange(maxShield, value, change);
}

void PlayerController::SetPlayerHealth(float amount) {
  // The maximum goes first, or SetHealth would cut a raise from 100 to 150 back to 100.
  maxHealth = amount;
  SetHealth(amount);
}

void PlayerController::SetPlayerShield(float amount) {
  maxShield = amount;
  SetShield(amount);
}

bool PlayerController::IsVulnerable() const { return !IsInState(dyingState) && !IsInState(immortalState); }

void PlayerController::Hurt(float damage, float shieldPenetration) {
  if (currentShield <= 0) return Hurt(damage);
  if (!IsVulnerable()) return;
  // The loss stays between zero and the damage: 40 damage with a penetration of 0.25 costs 10, and
  // with 2 it costs 40. What a small shield cannot cover is dropped, not passed on to health.
  SetShield(currentShield - std::max(std::min(damage * shieldPenetration, damage), 0.f));
  FinishHit();
}

void PlayerController::Hurt(float damage) {
  if (!IsVulnerable()) return;
  SetHealth(std::max(currentHealth - damage, 0.f));
  FinishHit();
}

void PlayerController::FinishHit() {
  DoPlayerHurtEffect();
  if (currentHealth <= 0) SwitchState(dyingState);
}

void PlayerController::DoPlayerHurtEffect() {
  ShakeMainCamera(shakeCameraDecay, shakeCameraAmplitude);
  SoundManager::Instance()->PlaySoundPlayerHurt();
  animator->SetTrigger("isHurt");
}

void PlayerController::CreateBloodExp() {
  if (bloodExpPrefabs.empty()) return;
  SpawnerManager::Instance()->Instantiate(Random::Pick(bloodExpPrefabs), positionCreateBlood->Position());
}

void PlayerController::CreateSmoke(Vec2 attackerPosition) {
  const Ref<SceneObject> nearest = KT_SpaceHelper::GetNearestTransform(attackerPosition, smokeEmiters);
  if (const auto emitter = nearest ? nearest->GetComponent<SmokeEmiter>() : nullptr) {
    emitter->Emit(playerBarrier ? playerBarrier->HitEffect() : Template{});
  }
}

void PlayerController::Die() {
  GlobalEventsTrigger::TriggerEventOnPlayerDead();
  OnPlayerDied();
  // Last, because the level may take back all that the pool has lent, sounds included.
  SoundManager::Instance()->PlayChannelSound(SoundChannel::PlayerHurt, soundDeath);
}

void PlayerController::Revive(float bonusHealth, float reviveAmmoPercent) {
  SwitchState(useGunState);
  maxHealth = bonusHealth;
  // After death health is 0, so a bonus of 100 brings him to 100 of 100; the rise also lets the
  // health event repair the barricade.
  SetHealth(currentHealth + bonusHealth);
  ResetBarrier();
  for (const auto& gun : CarriedGuns()) gun->AddReviveAmmoByPercent(reviveAmmoPercent);
  SoundManager::Instance()->PlaySound(soundRevive);
}

void PlayerController::InitBarrier(const BarrierInfor& barrierInfor) {
  playerBarrier->InitBarrier(barrierInfor.barrierPrefab);
  SetPlayerHealth(currentHealth + barrierInfor.bonusHealth);
  SetPlayerShield(currentShield + barrierInfor.bonusShield);
  ResetBarrier();
}

void PlayerController::InitBarrier(const Template& barrieAppearPrefab) {
  playerBarrier->InitBarrier(barrieAppearPrefab);
  ResetBarrier();
}

void PlayerController::ResetBarrier() { playerBarrier->ResetBarie(); }

void PlayerController::SetUpAttributes() {
  const auto loadout = PlayerEquipmentContainer::Instance();

  Template barricade = playerDefaultBarrie;
  BaseBonusAttributeInfor total;
  for (const auto& powerUp : loadout->bonusAttributeInfors) {
    if (!powerUp) continue;
    // Of several barricades the last one gives the look, while the bonuses of all are added up.
    if (const auto* barrier = dynamic_cast<const BarrierInfor*>(&*powerUp)) barricade = barrier->barrierPrefab;
    total.bonusHealth += powerUp->bonusHealth;
    total.bonusShield += powerUp->bonusShield;
    total.decreasingReloadingPercent += powerUp->decreasingReloadingPercent;
  }
  InitBarrier(barricade);

  for (const auto& attribute : loadout->attributeInfors) {
    if (const auto* infor = dynamic_cast<const HealthInfor*>(attribute.get())) SetPlayerHealth(infor->health);
    if (const auto* infor = dynamic_cast<const ShieldInfor*>(attribute.get())) SetPlayerShield(infor->shield);
  }

  // Bonuses follow the base values, which replace what was there: a base of 200 and a bonus of 50
  // make 250.
  SetPlayerHealth(currentHealth + total.bonusHealth);
  SetPlayerShield(currentShield + total.bonusShield);
  // The sum is a fraction: 0.3 turns 2 seconds into 1.4, and 1 or more removes the wait. The guns'
  // own field is multiplied, so running this twice would shorten it twice.
  for (const auto& gun : CarriedGuns()) gun->intervalReloading *= std::max(1 - total.decreasingReloadingPercent, 0.f);
}
