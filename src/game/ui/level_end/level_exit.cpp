/*
 * Leaves for the next scene, directly or by way of an ad, and keeps the stored count that decides
 * when an ad is due.
 */
#include "game/ui/level_end/level_exit.h"

#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/level/flow/game_play_manager.h"
#include "game/progression/in_app_purchase_manager.h"

void ExitLevel(const Intent& intent, bool isAdDue) {
  const Ref<GamePlayManager> level = FindFirst<GamePlayManager>();
  if (level && isAdDue && !InAppPurchaseManager::HasTakenFirstTimePack()) {
    level->ShowFinishLevelAds(intent);
  } else {
    SceneLoader::Load(intent);
  }
}

bool CountFinishedLevel() {
  const int count = TruncateToInt(PlayerPrefsManager::GetInt("finish_level") + 1.0);
  PlayerPrefsManager::SetInt("finish_level", count);
  const int interval = RemoteSettingsConfig::Values().FinishLevelAdsInterval;
  // An interval of 0 turns the ads off and must be tested before the division. With 3, exits 3, 6
  // and 9 are due.
  return interval != 0 && count % interval == 0;
}
