/*
 * Opens the level list with level 4 just finished and watches when level 5 unlocks, and what the
 * list offers for stages outside the game.
 */
#include "game/ui/menus/stage_menu.h"

#include "game/core/player_prefs_manager.h"
#include "support/app_test.h"

namespace {

class LevelList : public AppTest {
 protected:
  LevelList() {
    PlayerPrefsManager::SetCompletedLevel(4);
    PlayerPrefsManager::SetLastFinishedLevelInfo({.stage = 1, .level = 4, .star = 2});
    app->Launch("MainMenu");
  }

  static bool IsLocked(int level) { return StageMenu::Instance()->levelButtons[level - 1]->IsLocked(); }
};

TEST_F(LevelList, TheCelebrationWaitsForTheDoors) {
  StageMenu::Show(1);
  // The lock holds for three seconds and is gone by the fourth.
  Wait(3);
  EXPECT_TRUE(IsLocked(5));
  Wait(1);
  EXPECT_FALSE(IsLocked(5));
}

TEST_F(LevelList, AnInterruptedCelebrationStillUnlocksTheLevel) {
  StageMenu::Show(1);
  ASSERT_TRUE(IsLocked(5));
  // Switching the menu off cuts the celebration short, so the unlocking must not depend on its
  // end.
  StageMenu::Instance()->Object().SetActive(false);
  StageMenu::Instance()->Object().SetActive(true);
  EXPECT_FALSE(IsLocked(5));
}

TEST_F(LevelList, StagesThatDoNotExistOfferNoLevel) {
  PlayerPrefsManager::SetCompletedStage(99);
  // Stage 0 opens no menu at all. Stage 7 opens one, but its first level stays locked despite 99
  // completed stages.
  StageMenu::Show(0);
  EXPECT_FALSE(StageMenu::Instance());
  StageMenu::Show(7);
  EXPECT_TRUE(IsLocked(1));
}

}  // namespace
