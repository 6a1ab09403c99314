/*
 * Drives what the player sees and presses during a level. OnCreate finds the wave bar and
 * subscribes to the health and shield events, and OnStart wires the buttons and sets the starting
 * state. Health and shield then arrive as events, while gold, rubies, energy and the boss and wave
 * bars are set by direct calls. Button presses go the other way, to the level or to the manager
 * concerned. Widgets such as the pause button and the energy panel are optional, so the methods
 * that use them check for them first.
 */
#include "game/ui/hud/game_play_menu.h"

#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/core/helpers/text.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/intro/intro_controller.h"
#include "game/player/items_vision_energy_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/hud/bars.h"
#include "game/ui/hud/hud_effects.h"
#include "game/ui/hud/notifications.h"
#include "game/ui/hud/pause_menu.h"
#include "game/ui/hud/wave_progress_bar.h"
#include "game/ui/widgets/amounts.h"
#include "game/ui/widgets/status_ui.h"

void GamePlayMenu::Describe(Fields& fields) {
  SimpleMenu::Describe(fields);
  fields.Optional("buttonPause", buttonPause);
  fields.Required("goldText", goldText);
  fields.Required("rubyText", rubyText);
  fields.Required("goldTargetPosition", goldTargetPosition);
  fields.Required("rubyTargetPosition", rubyTargetPosition);
  fields.Optional("animatorGoldUI", animatorGoldUI);
  fields.Optional("animatorRubyUI", animatorRubyUI);
  fields.Optional("playerHealthBar", playerHealthBar);
  fields.Optional("playerShieldBar", playerShieldBar);
  fields.Required("hurtEffect", hurtEffect);
  fields.Required("uiBossHealthbar", uiBossHealthbar);
  fields.Optional("energyPanel", energyPanel);
  fields.Optional("energyProgressPartsUI", energyProgressPartsUI);
  fields.Optional("buttonOnOffEnergy", buttonOnOffEnergy);
  fields.Optional("rubyCostUseMissileSupport", rubyCostUseMissileSupport);
  fields.Optional("titleAskForUseMissileSupport", titleAskForUseMissileSupport);
  fields.Optional("messageAskForUseMissileSupport", messageAskForUseMissileSupport);
  fields.Optional("messageNotEnoughRuby", messageNotEnoughRuby);
  fields.Optional("notificationPaymentRubyMissileSupport", notificationPaymentRubyMissileSupport);
  fields.Optional("buttonUseMissile", buttonUseMissile);
  fields.Optional("imageIconButtonUseMissile", imageIconButtonUseMissile);
  fields.Required("spriteDisableUseMissile", spriteDisableUseMissile);
  fields.Required("spriteEnableUseMissile", spriteEnableUseMissile);
  fields.Optional("textMissileCost", textMissileCost);
  fields.Method("ReloadCurrentWeapon", &GamePlayMenu::ReloadCurrentWeapon);
  fields.Method("EnableMissileSupport", &GamePlayMenu::EnableMissileSupport);
}

void GamePlayMenu::OnCreate() {
  SimpleMenu::OnCreate();
  // Looked for among inactive objects too, since the bar may be switched off in the scene. It must
  // be found before the next call, which does nothing without it.
  waveProgressBar = Object().GetComponentInChildren<WaveProgressBar>(Inactive::Include);
  SetEnabledWaveProgressBar(false);
  EventManager::Instance().AddListener(this, &GamePlayMenu::ShowHealth);
  EventManager::Instance().AddListener(this, &GamePlayMenu::ShowShield);
}

void GamePlayMenu::OnStart() {
  if (buttonPause) buttonPause->onClick.Add(this, &GamePlayMenu::OnPause);
  // The intro cannot be paused, and a button that does nothing looks broken.
  if (buttonPause && IntroController::IsInScene()) buttonPause->Object().SetActive(false);
  if (buttonOnOffEnergy) buttonOnOffEnergy->onClick.Add(this, &GamePlayMenu::ToggleActiveEnergyUI);
  // The boss bar stays hidden until a later call enables it.
  SetActiveBossHealthBar(false);

  if (textMissileCost) textMissileCost->text = TextUtil::N0(rubyCostUseMissileSupport);
  SetMissileButton(false);
  // The intro gives its strike away, and wires the button itself.
  if (buttonUseMissile && !IntroController::IsInScene())
    buttonUseMissile->onClick.Add(this, &GamePlayMenu::OnClickButtonUseMissile);
}

void GamePlayMenu::OnPause() {
  const Ref<GamePlayManager> level = FindFirst<GamePlayManager>();
  // With no level, after its end or during the intro, the press is ignored: no menu opens and
  // nothing is paused.
  if (!level || level->HasEnded() || IntroController::IsInScene()) return;
  PauseMenu::Show();
  level->Pause(true);
}

// Checks only that there is a level, unlike OnPause, and opens no menu.
void GamePlayMenu::PauseLevel(bool isPause) {
  if (const Ref<GamePlayManager> level = FindFirst<GamePlayManager>()) level->Pause(isPause);
}

void GamePlayMenu::ReloadCurrentWeapon() {
  if (const Ref<PlayerController> player = FindFirst<PlayerController>()) player->ReloadWeapon();
}

void GamePlayMenu::ShowGold(int ammount, bool IsDoEffectUI) {
  goldText->text = TextUtil::N0(ammount);
  if (IsDoEffectUI) PulseGoldCounter(animatorGoldUI);
}

void GamePlayMenu::ShowRuby(int ammount, bool IsDoEffectUI) {
  rubyText->text = TextUtil::N0(ammount);
  if (IsDoEffectUI) PulseRubyCounter(animatorRubyUI);
}

void GamePlayMenu::ShowHealth(const OnPlayerHealthChange& event) {
  // For 37.9 of 100 the bar fills to 0.379 and the number reads 37.
  if (playerHealthBar)
    playerHealthBar->ShowProgress(Fraction(event.currentHealth, event.maxHealth), TruncateToInt(event.currentHealth));
  // Only a loss plays the effect, and it does so even where there is no health bar.
  if (event.changeValue < 0) hurtEffect->DoEffect();
}

void GamePlayMenu::ShowShield(const OnPlayerShieldChange& event) {
  if (playerShieldBar && playerShieldBar->IsRunning())
    playerShieldBar->ShowProgress(Fraction(event.currentShield, event.maxShield), TruncateToInt(event.currentShield));
  // A loss of shield plays the same effect as a loss of health, whether or not the bar was
  // updated.
  if (event.changeValue < 0) hurtEffect->DoEffect();
}

void GamePlayMenu::SetActivePlayerShield(float playerShield) {
  if (!playerShieldBar) return Log::Error("Player Shield Bar is null!");
  // This only ever hides the bar; a positive shield leaves it as it is.
  if (playerShield <= 0) playerShieldBar->Object().SetActive(false);
}

void GamePlayMenu::SetEnabledWaveProgressBar(bool enabled) {
  if (!waveProgressBar) return;
  waveProgressBar->Object().SetActive(enabled);
  if (enabled) waveProgressBar->EnableWaveProgressBar();
}

void GamePlayMenu::SetActiveBossHealthBar(bool enable) {
  uiBossHealthbar->Object().SetActive(enable);
  // Each enabling call starts the fade again from transparent.
  if (enable) uiBossHealthbar->EnableHealthBar();
}

void GamePlayMenu::SetActiveEnergyUI(bool enable) {
  if (energyPanel) energyPanel->SetActive(enable);
}

void GamePlayMenu::SetEnergyProgress(float current, float total) {
  // The bar rounds the share to whole cells and skips the redraw while their number stays the
  // same.
  if (energyProgressPartsUI) energyProgressPartsUI->SetProgress(current, total);
}

void GamePlayMenu::SetButtonEnableEnergyStatusUI(bool enable) {
  // Sets only the button's status; the item itself is toggled through ToggleActiveEnergyUI.
  if (buttonOnOffEnergy) buttonOnOffEnergy->GetComponent<StatusUI>()->SetStatus(enable);
}

void GamePlayMenu::ToggleActiveEnergyUI() {
  // Leaves the button's status alone, which is set through SetButtonEnableEnergyStatusUI.
  if (const auto vision = ItemsVisionEnergyManager::Instance()) vision->ToggleActiveVisionItem();
}
