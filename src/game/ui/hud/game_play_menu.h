#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/framework/menu.h"

class Animator;
class NotificationPaymentAutoHide;
class PlayerHealthBar;
class ProgressPartUI;
class UIBossHealthBar;
class UIHurtEffect;
class WaveProgressBar;
struct DialogBuilder;
struct OnPlayerHealthChange;
struct OnPlayerShieldChange;

// The HUD, and the first menu of a level's scene. It shows what the level and the bus tell it; all it decides is the
// pause and, in game_play_missile.cpp, the purchase of a missile strike.
class GamePlayMenu : public SimpleMenu<GamePlayMenu> {
 public:
  void Describe(Fields& fields) override;
  void OnBackPressed() override { OnPause(); }
  // Neither the intro level nor one that has ended can be paused.
  void OnPause();
  void ReloadCurrentWeapon();

  // What the level has earned so far. The effect is a pulse of the counter.
  void ShowGold(int ammount, bool IsDoEffectUI);
  void ShowRuby(int ammount, bool IsDoEffectUI);

  // Enables the missile button if the player has been given missile support.
  void SetActiveButtonUseMissile();
  void SetEnabledWaveProgressBar(bool enabled);
  void SetActiveBossHealthBar(bool enable);
  // Hides the shield bar when there is no shield.
  void SetActivePlayerShield(float playerShield);

  void SetActiveEnergyUI(bool enable);
  void SetEnergyProgress(float current, float total);
  void SetButtonEnableEnergyStatusUI(bool enable);

  // The icons to which coins and rubies fly.
  Ref<Image> goldTargetPosition;
  Ref<Image> rubyTargetPosition;
  Ref<Button> buttonUseMissile;
  Ref<Button> buttonOnOffEnergy;
  int rubyCostUseMissileSupport = 5;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowHealth(const OnPlayerHealthChange& event);
  void ShowShield(const OnPlayerShieldChange& event);
  void ToggleActiveEnergyUI();
  static void PauseLevel(bool isPause);

  void SetMissileButton(bool enable);
  void EnableMissileSupport() { SetMissileButton(true); }
  void OnClickButtonUseMissile();
  // The level stands still until the question has been answered.
  static void Ask(DialogBuilder question);
  void AcceptFirstStrike();
  void BuyStrikeOrOfferBank();
  void VisitBank();
  // False when the wallet is short.
  bool BuyStrike();

  Ref<Button> buttonPause;
  Ref<Text> goldText;
  Ref<Text> rubyText;
  Ref<Animator> animatorGoldUI;
  Ref<Animator> animatorRubyUI;
  Ref<PlayerHealthBar> playerHealthBar;
  Ref<PlayerHealthBar> playerShieldBar;
  Ref<UIHurtEffect> hurtEffect;
  Ref<UIBossHealthBar> uiBossHealthbar;
  Ref<WaveProgressBar> waveProgressBar;
  Ref<SceneObject> energyPanel;
  Ref<ProgressPartUI> energyProgressPartsUI;

  std::string titleAskForUseMissileSupport = "CALL SUPPORT!";
  std::string messageAskForUseMissileSupport = "Do you want to call Support Missle with {0} ruby?";
  std::string messageNotEnoughRuby = "Not enough ruby!";
  Ref<NotificationPaymentAutoHide> notificationPaymentRubyMissileSupport;
  Ref<Image> imageIconButtonUseMissile;
  Sprite spriteDisableUseMissile;
  Sprite spriteEnableUseMissile;
  Ref<Text> textMissileCost;
};
