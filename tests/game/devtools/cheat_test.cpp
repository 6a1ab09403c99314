/*
 * Checks that one step of a spawned CheatGame changes the saved gold and completed stage in a
 * development build alone.
 */
#include "game/core/player_prefs_manager.h"
#include "platform/build_info.h"
#include "support/app_test.h"

using Cheat = AppTest;

TEST_F(Cheat, ActsOnlyInADevelopmentBuild) {
  Spawn("CheatGame:");
  Step();
  EXPECT_EQ(PlayerPrefsManager::GetGolds(), platform::kDevelopmentBuild ? 90000000 : 0);
  EXPECT_EQ(PlayerPrefsManager::GetCompletedStage() > 0, platform::kDevelopmentBuild);
}
