/*
 * Stores the experience a player earns and posts it to the leaderboard, and separately gathers a
 * player's progress into a profile. The profile is only built and returned; sending it is up to
 * the caller.
 */
#include "game/services/social/google_play_game.h"

#include "engine/device.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/services/ads/ad_support.h"

void GooglePlayGame::UpdatePlayerExp(int exp) {
  // Stored before the sign-in check, so a player who is signed out keeps the gain. The score
  // posted is the stored value read back, not the amount just earned.
  PlayerPrefsManager::AddPlayerExp(exp);
  if (!Phone().leaderboard.IsSignedIn()) return;
  Phone().leaderboard.ReportScore(PlayerPrefsManager::GetPlayerExp(), AdAccount("leaderboardId"),
                                  [](bool success) { Log::Info("post exp {}", success ? "True" : "False"); });
}

std::optional<UserProfile> GooglePlayGame::UpdateUserProfile(const std::optional<FacebookUser>& facebookUser,
                                                             const StageDataCollection& data, int highestStage,
                                                             int highestLevel) {
  // Without a user id there is nothing to file the profile under, so none is made.
  if (!facebookUser || facebookUser->id.empty()) return std::nullopt;
  UserProfile profile{facebookUser->id, facebookUser->picture.data.url, facebookUser->name, highestStage, highestLevel};
  profile.fcm_token = Device::Current().preferences.GetString("fcm_token");
  for (const auto& stage : data.stageData) {
    for (const auto& level : stage.levelData) {
      // Stages are flattened into one entry per level, each carrying its stage's index. Levels
      // scoring 300 and 450 add two entries and 750 to the total.
      profile.scoreData.scores.push_back({stage.index, level.index, level.stars, level.score});
      profile.total_score += level.score;
    }
  }
  return profile;
}
