/*
 * Walks until it is near the player and heals the enemies around it in cycles, whether it walks or
 * stands. Update handles stopping and the walk animation, while a routine begun in ActiveEnemy
 * runs the healing. Init must come first, since it finds the area effect that both ActiveEnemy and
 * the cycles use.
 */
#include "game/level/enemies/zombie_healer.h"

#include "game/level/enemies/common_helper.h"
#include "game/level/enemies/effects.h"
#include "game/player/player_controller.h"

namespace {

constexpr int kHealSteps = 100;

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

}  // namespace

void ZombieHealer::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Optional("distanceToStopMoving", distanceToStopMoving);
  fields.Optional("healRate", healRate);
  fields.Optional("healthPerRate", healthPerRate);
  fields.Optional("healDuration", healDuration);
  fields.Required("healCollider", healCollider);
  fields.Required("layerHeal", layerHeal);
  fields.Optional("effectHeal", effectHeal);
  fields.Optional("soundHeal", soundHeal);
}

void ZombieHealer::Init() {
  Zombie::Init();
  effectHealArea = healCollider->GetComponent<EffectHealArea>();
}

void ZombieHealer::ActiveEnemy() {
  Zombie::ActiveEnemy();
  effectHealArea->Hide();
  StartRoutine(StartHeal());
}

void ZombieHealer::Update() {
  Zombie::Update();
  // With time standing still the zombie covers no distance, and the animator would be told a speed
  // of 0.
  if (Time::Delta() == 0) return;
  CheckStopMoving();
  CheckMovingAnimator();
}

void ZombieHealer::CheckStopMoving() {
  const auto player = IsInState(activeState) ? ScenePlayer() : nullptr;
  // The limit is a squared distance: the default of 10 stops it about 3.16 units away.
  if (!player || SquaredDistance(Position(), player->Position()) >= distanceToStopMoving) return;
  enemyMover->StopMoving(false);
  SwitchState(attackingState);
}

void ZombieHealer::CheckMovingAnimator() {
  animator->SetNumber("speed", SquaredDistance(Position(), lastPosition));
  lastPosition = Position();
}

Routine ZombieHealer::StartHeal() {
  for (;;) {
    co_await Seconds(healRate);
    // A cycle that falls due in ice is dropped, and a full healRate passes before the next try.
    if (!IsFreezing()) co_await DoHealing();
  }
}

Routine ZombieHealer::DoHealing() {
  effectHealArea->Object().SetActive(true);
  effectHealArea->Enable();
  animator->SetFlag("IsHealing", true);
  PlayCrowdSound(soundHeal);
  // The defaults give 0.5 health every 0.05 seconds. Patients are looked up anew at each step, so
  // one who walks in gets only the remaining shares. A freeze ends the cycle early.
  for (int step = 0; step < kHealSteps && !IsFreezing(); ++step) {
    const auto patients = CommonHelper::GetHitsCircleCollider(*healCollider, layerHeal);
    CommonHelper::HealEnemys(patients, healthPerRate / kHealSteps);
    CommonHelper::CreateEffectHeal(patients, effectHeal);
    co_await Seconds(healDuration / kHealSteps);
  }
  effectHealArea->Disable();
  animator->SetFlag("IsHealing", false);
}
