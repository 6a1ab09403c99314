/*
 * Keeps a quest button in step with its entry gate: a routine keeps asking the gate, and sets the
 * button, its label and its animation from the one answer.
 */
#include "game/minigame/halloween_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/player_prefs_manager.h"

void HalloweenPanel::Describe(Fields& fields) {
  fields.Required("timeText", timeText);
  fields.Required("btnQuest", btnQuest);
  fields.Optional("halloweenModeFreeTurns", halloweenModeFreeTurns);
  fields.Optional("halloweenModeDelayTime", halloweenModeDelayTime);
}

void HalloweenPanel::OnCreate() {
  gate = {.freeTurns = halloweenModeFreeTurns, .delaySeconds = halloweenModeDelayTime};
  animator = Object().GetComponentInChildren<Animator>();
  btnQuest->onClick.Add(this, &HalloweenPanel::HandleOnClickedBtnQuest);
}

void HalloweenPanel::OnEnable() {
  using namespace PlayerPrefsManager;
  // With neither a stage nor a level completed, the panel switches itself off before the routine
  // starts.
  if (GetCompletedStage() <= 0 && GetCompletedLevel() <= 0) return Object().SetActive(false);
  StartRoutine(Refresh());
}

Routine HalloweenPanel::Refresh() {
  for (;;) {
    const bool isOpen = gate.CanPlay();
    btnQuest->interactable = isOpen;
    timeText->text = isOpen ? "Trick Or Treat" : gate.CoolDownText();
    if (animator) animator->SetEnabled(isOpen);
    // Real time keeps the countdown moving even while game time is stopped.
    co_await RealSeconds(0.3f);
  }
}
