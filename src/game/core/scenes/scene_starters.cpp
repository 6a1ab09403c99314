/*
 * Runs the opening steps of the splash and main menu scenes. The splash chooses the first scene by
 * progress. In the main menu, one component handles the music and the mini-game's reward, while
 * another carries out the stored intent, moving the selection on before it opens a screen.
 */
#include "game/core/scenes/scene_starters.h"

#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/sound/sound_manager.h"
#include "game/minigame/reward_manager.h"
#include "game/services/one_tracker.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/menus/stage_menu.h"

namespace {

void PayMiniGameReward() {
  using minigame::REWARD_ID, minigame::RewardManager;
  const REWARD_ID id = RewardManager::GetCurretRewardId();
  if (id == REWARD_ID::NONE) return;
  const int amount = RewardManager::GetCurrentRewardValue();
  if (id == REWARD_ID::GOLD) MoneySystem::Instance().AddGolds(amount);
  if (id == REWARD_ID::RUBY) MoneySystem::Instance().AddRubys(amount);
  // Clearing the reward once it is paid keeps the next visit to the menu from paying it again.
  RewardManager::SetRewardKey(REWARD_ID::NONE);
  RewardManager::SetRewardValue(0);
}

// In a stage of 15 levels, level 14 leads to 15, and 15 leads to level 1 of the next stage. A
// stage with no levels leaves the selection unchanged.
void SetNextLevel() {
  const int stage = PlayerPrefsManager::GetSelectedStage();
  const int level = PlayerPrefsManager::GetSelectedLevel();
  const int levelsOfStage = GameConfig::Instance().LevelsOfStage(stage);
  if (levelsOfStage == 0) return;
  if (level < levelsOfStage) return PlayerPrefsManager::SetSelectedLevel(level + 1);
  PlayerPrefsManager::SetSelectedStage(stage + 1);
  PlayerPrefsManager::SetSelectedLevel(1);
}

}  // namespace

Routine SplashController::Show() {
  SoundManager::Instance()->PlaySoundSplash();
  // Started as a routine of its own, so it plays alongside the wait below.
  StartRoutine(SoundManager::Instance()->PlaySplashShiledSound());
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_SHOW_SPLASH);
  co_await RealSeconds(delayToMainMenu);
  SceneLoader::LoadScene(PlayerPrefsManager::HasProgress() ? "MainMenu" : "Tutorial");
}

Routine MenuSceneManager::Enter() {
  if (protectScreen) protectScreen->SetActive(true);
  co_await Seconds(0.1f);
  GlobalEventsTrigger::OnMusicVolumeChangedTrigger(PlayerPrefsManager::GetMusicVolume());
  SoundManager::Instance()->PlayMenuMusic();
  GlobalEventsTrigger::OnSoundVolumeChangedTrigger(PlayerPrefsManager::GetSoundVolume());
  PayMiniGameReward();

  // With the 0.1 seconds above, the shield stays up for about 2.1 seconds, and the reward is paid
  // behind it.
  co_await Seconds(2);
  if (protectScreen) protectScreen->SetActive(false);
  if (PlayerPrefsManager::GetInt("VISIT_GAME") == 0) PlayerPrefsManager::SetInt("VISIT_GAME", 1);
}

void MainMenuIntentHandler::OnStart() {
  using namespace PlayerPrefsManager;

  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_SHOW_MAINMENU);
  const auto intent = SceneLoader::GetExtrasOfActiveScene();
  if (!intent) return;

  if (intent->GetString("next_level") == "true") {
    // A stage has just been finished, and the map has the next one to show.
    if (GetCompletedStage() > 0 && GetCompletedLevel() == 0) return;
    // Must come before the selection is read below, so that the screen opens on the new level:
    // from level 3 of stage 2, with more to follow, "Equip" opens for level 4.
    SetNextLevel();
  }
  const std::string menu = intent->GetString("open_menu");
  // The intro is level 0 of stage 0, which the menus do not have.
  const int stage = std::max(GetSelectedStage(), 1);
  if (menu == "Stage") StageMenu::Show(stage);
  if (menu == "Equip") EquipMenu::ShowEquip(stage, std::max(GetSelectedLevel(), 1));
}
