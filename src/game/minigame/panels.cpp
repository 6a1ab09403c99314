/*
 * Holds the panels that lead into, interrupt and end a round. Their buttons mostly just hide the
 * panel, and hiding it fires the callback with which the round moves on.
 */
#include "game/minigame/panels.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_loader.h"
#include "game/minigame/entry_gate.h"
#include "game/minigame/game_manager.h"

namespace minigame {

// Unloading a scene disables its panels too; without this check, that would set off the round's
// next step in a scene that is going away.
void Panel::OnDisable() {
  if (!Scenes::IsUnloading()) OnBecameInvisible();
}

void IntroPanel::Describe(Fields& fields) {
  fields.Required("btnGoGetGold", btnGoGetGold);
  fields.Required("btnGoGetRewards", btnGoGetRewards);
  fields.Required("getGoldIntroPanel", getGoldIntroPanel);
  fields.Required("getRewardsIntroPanel", getRewardsIntroPanel);
}

void IntroPanel::OnCreate() {
  // Both buttons do the same, since the mode is already stored by now.
  for (const auto& button : {btnGoGetGold, btnGoGetRewards}) button->onClick.Add(this, &IntroPanel::HandleBtnOK);
}

void IntroPanel::OnEnable() {
  Panel::OnEnable();
  (GameManager::GetGameMode() == GAME_MODE::REWARD ? getRewardsIntroPanel : getGoldIntroPanel)->SetActive(true);
}

void WinLoseDialog::Describe(Fields& fields) {
  fields.Required("zombieCountText", zombieCountText);
  fields.Required("coinText", coinText);
  fields.Required("btnDone", btnDone);
}

void WinLoseDialog::OnCreate() { btnDone->onClick.Add(this, &WinLoseDialog::OnClickedBtnDone); }

void WinLoseDialog::SetCoinText(int gold) { coinText->text = std::to_string(gold); }

void WinLoseDialog::SetZombieCountText(int hits) { zombieCountText->text = std::to_string(hits); }

void PausePanel::Describe(Fields& fields) {
  fields.Required("btnResume", btnResume);
  fields.Required("btnHome", btnHome);
}

void PausePanel::OnCreate() {
  btnResume->onClick.Add(this, &PausePanel::OnClickedBtnResume);
  btnHome->onClick.Add(this, &PausePanel::OnClickedBtnHome);
}

// Sets the time scale back to 1.
void PausePanel::OnClickedBtnResume() {
  Hide();
  GameManager::Pause(false);
}

// Starts the cool-down as a finished round does, but stores no reward, so this round's gold is not
// handed back.
void PausePanel::OnClickedBtnHome() {
  EntryGate::MarkRoundEnd();
  Hide();
  // Time runs again while the curtain closes, and the round must not reach its end behind it.
  if (const auto game = GameManager::Instance()) game->SetEnabled(false);
  SceneLoader::Load("MainMenu");
}

}  // namespace minigame
