/*
 * Counts kills that follow each other within comboInterval, shows the combo and announces it as an
 * event; Update ends the run when the timer runs out.
 */
#include "game/level/flow/combo_controller.h"

#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/ui/hud/score_combo_effect.h"

void ComboController::Describe(Fields& fields) {
  fields.Optional("startComboKills", startComboKills);
  fields.Optional("comboInterval", comboInterval);
  fields.State("currentComboNumber", currentComboNumber);
  fields.State("totalComboNumber", totalComboNumber);
}

void ComboController::OnCreate() { EventManager::Instance().AddListener(this, &ComboController::CountKill); }

void ComboController::Update() {
  if (comboTimer <= 0) return;
  comboTimer -= Time::Delta();
  if (comboTimer > 0) return;
  currentComboNumber = 0;
  if (const auto popup = Popup()) popup->DisableEffect(0.5f);
}

void ComboController::CountKill(const OnEnemyDead&) {
  comboTimer = comboInterval;
  // Early kills restart the timer but do not count as a combo. With startComboKills at 3, a run of
  // 5 kills adds 3 to totalComboNumber.
  if (++currentComboNumber < startComboKills) return;
  ++totalComboNumber;
  if (const auto popup = Popup()) popup->DoComboEffect(currentComboNumber);
  EventManager::Instance().TriggerEvent(OnComboChange{currentComboNumber});
}

Ref<ScoreComboEffect> ComboController::Popup() {
  if (!scoreComboEffect) scoreComboEffect = FindFirst<ScoreComboEffect>();
  return scoreComboEffect;
}
