/*
 * Checks how level results are saved as text in one preference, and how the progress preferences
 * decide which levels are open. Records and progress are kept apart: a saved record does not move
 * progress, which follows from the selected stage and level when a win is reported.
 */
#include "game/level/flow/level_manager.h"

#include "game/core/player_prefs_manager.h"
#include "support/app_test.h"

using namespace LevelManager;
using namespace PlayerPrefsManager;
using Records = AppTest;

TEST_F(Records, KeepTheBestScoreAndStarsInTheOrderFirstSaved) {
  SaveIfNewRecord(1, 1, 12850, 740, 0, 2);
  EXPECT_EQ(GetString("STAGE_DATA"),
            R"({"stageData":[{"index":1,"levelData":[{"index":1,"score":12850,"golds":740,"rubys":0,"stars":2}]}]})");

  SaveIfNewRecord(3, 2, 10, 0, 0, 0);
  // A higher score replaces score, gold and rubies together, while the stars keep their best
  // value, here 2 over 1. The equal score that follows is no record, so its 999s are ignored.
  SaveIfNewRecord(1, 1, 20000, 5, 6, 1);
  SaveIfNewRecord(1, 1, 20000, 999, 999, 2);
  EXPECT_EQ(GetString("STAGE_DATA"),
            R"({"stageData":[{"index":1,"levelData":[{"index":1,"score":20000,"golds":5,"rubys":6,"stars":2}]},)"
            R"({"index":3,"levelData":[{"index":2,"score":10,"golds":0,"rubys":0,"stars":0}]}]})");
}

TEST_F(Records, UnreadableTextCountsAsNothingAndIsKeptAside) {
  // Text cut off in the middle, a list where an object belongs, and a word where a number belongs.
  // The next save starts a new record and moves the old text to its own key.
  for (const std::string text : {R"({"stageData":[{"ind)", "[1]", R"({"stageData":[{"index":"one"}]})"}) {
    SetString("STAGE_DATA", text);
    EXPECT_FALSE(GetAllStageData());
    SaveLevel(1, 2, 100, 0, 0, 1);
    EXPECT_EQ(GetString("STAGE_DATA_UNREADABLE"), text);
    EXPECT_EQ(GetLevelData(1, 2)->score, 100);
  }
}

TEST_F(Records, ProgressMovesOnOnlyWithANewLevel) {
  using Pair = std::pair<int, int>;
  // Pairs of stage and level. Progress holds the stages fully won and the levels won in the next
  // one, so winning 1-16 after {0, 15} completes the stage and gives {1, 0}. Replaying an earlier
  // level changes nothing.
  const struct {
    Pair before, won, after;
  } cases[] = {{{0, 0}, {1, 1}, {0, 1}},
               {{0, 15}, {1, 16}, {1, 0}},
               {{0, 15}, {1, 3}, {0, 15}},
               {{1, 0}, {1, 3}, {1, 0}},
               {{5, 15}, {6, 16}, {6, 0}}};
  for (const auto& [before, won, after] : cases) {
    SetCompletedStage(before.first);
    SetCompletedLevel(before.second);
    SetSelectedStage(won.first);
    SetSelectedLevel(won.second);
    SaveLevelCompleted();
    EXPECT_EQ(Pair(GetCompletedStage(), GetCompletedLevel()), after);
  }
}

TEST_F(Records, LevelsOpenUpToTheOneAfterTheLastWon) {
  SetCompletedStage(2);
  SetCompletedLevel(4);
  // With two stages and four levels won, all of stage 2 is open and stage 3 is open up to level 5.
  EXPECT_TRUE(IsLevelUnlocked(2, 16));
  EXPECT_TRUE(IsLevelUnlocked(3, 5));
  EXPECT_FALSE(IsLevelUnlocked(3, 6));
  EXPECT_FALSE(IsLevelUnlocked(4, 1));
}
