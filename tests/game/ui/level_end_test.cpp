/*
 * Follows a level past its end, through the revive offer, the doubling of rewards by video, the
 * victory and game over screens and the count of exits that makes an ad due. Tests of the revive
 * offer kill the hero in play, while those of the reward screens pause the level and open the
 * screen directly with chosen amounts. The driver's ad mode decides how a video turns out.
 * Balances live in the preferences and start from zero, so a check can read what a test has
 * earned.
 */
#include "game/core/helpers/clocks.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/scenes/scene_loader.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/level_end/double_reward_menu.h"
#include "game/ui/level_end/game_over_menu.h"
#include "game/ui/level_end/level_exit.h"
#include "game/ui/level_end/revive_menu.h"
#include "game/ui/level_end/victory_menu.h"
#include "level_screens.h"

namespace {

using AdMode = platform::HouseAds::Mode;

class LevelEnd : public LevelScreensTest {
 protected:
  // The base constructor has already launched the level, so these values replace whatever the
  // launch left in the preferences.
  LevelEnd() {
    PlayerPrefsManager::SetInt("GOLD_KEY", 0);
    PlayerPrefsManager::SetInt("RUBY_KEY", 0);
    PlayerPrefsManager::SetInt("first_time_purchase", 1);
  }

  void Die() {
    hero->Hurt(1e6f);
    ASSERT_TRUE(driver.WaitUntil([] { return bool(ReviveMenu::Instance()); }, 10));
  }
  // Both conditions count, since the hero has to be alive in a level that is running again, and
  // that may take a few seconds.
  bool ComesBackToLife() {
    return driver.WaitUntil([&] { return level->IsPlaying() && hero->Health() > 0; }, 6);
  }
  template <class T>
  static bool IsLit(std::string_view button) {
    return FindFirst<T>()->Object().FindNearest(button)->template GetComponent<Button>()->interactable;
  }
};

TEST_F(LevelEnd, TheReviveOfferLastsItsClockAndThreeSecondsMore) {
  // Set before the hero dies, because the offer takes its clock from here when it opens.
  level->intervalRevivingClock = 3;
  Die();
  // The label is read in the middle of a second, at 0.5, 1.5, 2.5 and 3.5, well away from its
  // changes. The loop takes four seconds in all.
  for (const char* shown : {"3", "2", "1", "0"}) {
    driver.Wait(0.5);
    EXPECT_EQ(Label<ReviveMenu>("Clock"), shown);
    driver.Wait(0.5);
  }
  // This is 5.8 seconds into the offer: paying is no longer possible, but the level goes on. At
  // 6.2 seconds the clock's 3 and the further 3 have passed.
  driver.Wait(1.8);
  EXPECT_FALSE(IsLit<ReviveMenu>("Pay"));
  EXPECT_FALSE(level->HasEnded());
  driver.Wait(0.4);
  EXPECT_TRUE(level->HasEnded());
}

TEST_F(LevelEnd, AFreeReviveWhoseVideoFailsStartsTheClockOver) {
  Die();
  for (const AdMode mode : {AdMode::Skip, AdMode::None}) {
    // Lets the clock run down first, so that a restart can be told from a clock that merely went
    // on.
    driver.Wait(3);
    driver.SetAdMode(mode);
    ReviveMenu::Instance()->Object().FindNearest("Free")->GetComponent<Button>()->Click();
    driver.Wait(1.5);
    // 1.5 seconds after a restart one second has gone from the label. Without the restart about
    // three more would be missing.
    EXPECT_EQ(Label<ReviveMenu>("Clock"), std::to_string(level->intervalRevivingClock - 1));
    EXPECT_FALSE(IsLit<ReviveMenu>("Free"));
  }
}

TEST_F(LevelEnd, AWatchedVideoRevives) {
  Die();
  Tap("ReviveMenu.btnFree");
  EXPECT_TRUE(ComesBackToLife());
}

TEST_F(LevelEnd, ARubyShortOfAReviveTheBankStopsTheClockAndThenItIsBought) {
  // One ruby short, so the payment leads to the question whose OK opens the bank.
  MoneySystem::Instance().AddRubys(level->reviveRubys - 1);
  Die();
  Tap("ReviveMenu.btnDiamond");
  Tap("DialogMenu.btnOK");
  // Time spent in the bank must not use up the offer.
  driver.Wait(20);
  MoneySystem::Instance().AddRubys(1);
  // Returning with the missing ruby completes the purchase by itself and spends the balance to 0.
  driver.Back();
  EXPECT_TRUE(ComesBackToLife());
  EXPECT_EQ(Pref("RUBY_KEY"), 0);
}

TEST_F(LevelEnd, ADoubledRewardIsReportedOnceByEitherWayOut) {
  level->Pause(true);
  // The player can accept the confirmation, or close it and then the reward menu too. The second
  // way passes two closings, yet must report once.
  for (const bool takesOk : {true, false}) {
    std::vector<bool> reports;
    const int gold = Pref("GOLD_KEY");
    DoubleRewardMenu::Show(300, 2, [&](bool isDoubled) { reports.push_back(isDoubled); });
    Tap("DoubleRewardMenu.buttonDouble");
    Tap(takesOk ? "DialogMenu.btnOK" : "DialogMenu.btnClose");
    if (!takesOk) Tap("DoubleRewardMenu.buttonClose");
    EXPECT_EQ(reports, std::vector{true});
    // The video adds one more 300, not 600. The balance is read anew in each round because the
    // first round has already raised it.
    EXPECT_EQ(Pref("GOLD_KEY"), gold + 300);
  }
}

// A rich level's amounts still leave no word on a line of its own.
TEST_F(LevelEnd, TheDoubledRewardIsToldOnTwoWholeLines) {
  level->Pause(true);
  DoubleRewardMenu::Show(150000, 12, {});
  Tap("DoubleRewardMenu.buttonDouble");
  ASSERT_TRUE(driver.WaitUntil([] { return bool(DialogMenu::Instance()); }, 10));
  const auto message = FindFirst<DialogMenu>()->Object().FindNearest("Message")->GetComponent<Text>();
  ASSERT_NE(message->text.find("300000 golds and 24 rubys"), std::string::npos);
  // An unchanged size means that the text was not shrunk to fit.
  EXPECT_EQ(message->FittedSize(), message->size);
  const float height = message->Bounds().Size().y;
  // A text with a single line break serves as the measure: equal heights prove that the long
  // message did not wrap onto a third line.
  message->text = "Congratulation!\nYou";
  EXPECT_FLOAT_EQ(height, message->Bounds().Size().y);
}

TEST_F(LevelEnd, StarsAddTheirBonusesToADoubledRewardThatCannotBeDoubledAgain) {
  level->Pause(true);
  VictoryMenu::Show(12345, 7, 88, 500, 3, 3, true, true, true);
  // The amounts count up, so they are read once they have come to rest.
  driver.Wait(6);
  // The score gains 15,000. Gold ends 600 above twice 500, while the rubys are exactly twice 3.
  EXPECT_EQ(Label<VictoryMenu>("Score/Count"), "0027345");
  EXPECT_EQ(Label<VictoryMenu>("Gold/Count"), "1,600");
  EXPECT_EQ(Label<VictoryMenu>("Ruby/Count"), "6");
  EXPECT_EQ(Label<VictoryMenu>("Health/Count"), "88");
  EXPECT_FALSE(IsLit<VictoryMenu>("Double"));
}

TEST_F(LevelEnd, GameOverPaysItsVideoOnceAndTakesOneExit) {
  level->Pause(true);
  GameOverMenu::Show(90, 500, 3, false);
  const SceneObject& screen = GameOverMenu::Instance()->Object();
  // The second Double must not pay again, and once Retry has been taken Menu must not count as
  // another exit.
  for (const char* button : {"Double", "Double", "Retry", "Menu"}) {
    screen.FindNearest(button)->GetComponent<Button>()->Click();
    driver.Step(5);
  }
  EXPECT_EQ(Pref("GOLD_KEY"), 500);
  EXPECT_EQ(Pref("finish_level"), 1);
  EXPECT_EQ(SceneLoader::GetExtras()->GetString("open_menu"), "Equip");
}

TEST_F(LevelEnd, OnTheVerySecondThatTheDelayEndsOnlyALossOffersTheVideo) {
  // Puts the last video exactly one delay in the past. At equality a loss already offers the next,
  // while a win needs more time to have passed.
  PlayerPrefsManager::SetFloat("x2_ads_last_time",
                               TimeUtilities::GetTotalSeconds2017() - RemoteSettingsConfig::Values().X2AdsDelayTime);
  EXPECT_TRUE(DoubleReward::IsOfferedForLoss(1, 0));
  EXPECT_FALSE(DoubleReward::IsOfferedForWin(1, 0));
  driver.Wait(1.1);
  // Gold or rubys alone are enough for an offer, but with neither there is nothing to double.
  EXPECT_TRUE(DoubleReward::IsOfferedForWin(0, 1));
  EXPECT_FALSE(DoubleReward::IsOfferedForWin(0, 0));
  EXPECT_FALSE(DoubleReward::IsOfferedForLoss(0, 0));
}

// Shown again once the level's wait between two videos is over, LOOT x2 lights only for loot that a ready video can
// double.
TEST_F(LevelEnd, BackAfterTheWaitLootX2AsksAgainWhetherItCanPay) {
  level->Pause(true);
  level->intervalDelayX2 = 2;
  for (const auto& [gold, mode, isLit] :
       {std::tuple{500, AdMode::Watch, true}, {0, AdMode::Watch, false}, {500, AdMode::None, false}}) {
    SCOPED_TRACE(gold);
    driver.SetAdMode(mode);
    // A video stamped as just watched makes the screen open inside the two second wait.
    PlayerPrefsManager::SetLastX2Time(TimeUtilities::GetTotalSeconds2017());
    GameOverMenu::Show(90, gold, 0, false);
    SceneObject& screen = GameOverMenu::Instance()->Object();
    // The wait ends while the screen is off, so it is switching it on again that has to decide the
    // button anew.
    screen.SetActive(false);
    driver.Wait(2.5);
    screen.SetActive(true);
    EXPECT_EQ(IsLit<GameOverMenu>("Double"), isLit);
    GameOverMenu::Close();
    driver.Step(2);
  }
}

TEST_F(LevelEnd, AnAdIsDueOnEveryNthExit) {
  // In six exits an interval of 3 comes up twice wherever the count starts, so the exits of
  // earlier rows do no harm. Zero turns ads off, and -1 acts like 1.
  for (const auto& [interval, due] : {std::pair{1, 6}, {3, 2}, {0, 0}, {-1, 6}}) {
    RemoteSettingsConfig::Values().FinishLevelAdsInterval = interval;
    int ads = 0;
    for (int exit = 0; exit < 6; ++exit) ads += CountFinishedLevel();
    EXPECT_EQ(ads, due) << interval;
  }
}

}  // namespace
