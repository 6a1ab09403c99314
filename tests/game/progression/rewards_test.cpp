/*
 * Checks what purchases, cinema videos and the daily bonus pay, and what happens when a video is
 * skipped, refused or replaced. The fixture starts the managers and menus with house ads that are
 * watched to the end, and a test changes the ad mode or restarts with a scene of its own. Payments
 * are read from the gold balance. Steps and waits let ads and dialogs run their course, while
 * moving the clock passes the longer limits between views.
 */
#include "engine/content/content_files.h"
#include "engine/ui/button.h"
#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/remote/remote_settings_manager.h"
#include "game/progression/cinema.h"
#include "game/progression/daily_bonus_menu.h"
#include "game/progression/first_time_offer.h"
#include "game/progression/in_app_purchase_manager.h"
#include "game/progression/quests/quest_menu.h"
#include "game/progression/quests/quest_notices.h"
#include "game/services/ads/ad_manager.h"
#include "game/ui/framework/dialog_menu.h"
#include "support/app_test.h"

namespace {

using Mode = platform::HouseAds::Mode;

class Rewards : public AppTest {
 protected:
  Rewards() {
    device.standIns.houseAds.mode = Mode::Watch;
    Instantiate(Template::Named("core/managers"));
    Spawn(R"(
MenuManager:
  menuPrefabs: progression/cinema_menu
  dialogPrefabs: [menus/dialog, hud/toast, progression/daily_bonus/menu])");
    // Gives the new objects two frames to start before a test uses them.
    Step(2);
  }

  static int Gold() { return MoneySystem::Instance().GetCurrentGolds(); }
  static Ref<Button> ClaimButton() {
    return DailyBonusMenu::Instance()->Object().FindNearest("Claim/Go")->GetComponent<Button>();
  }
};

// Buying the first-time pack again must add nothing, and gold_1k is logged as unrecognised instead
// of being paid.
TEST_F(Rewards, TheFirstTimePackAndUnknownPacksGrantNothingMore) {
  for (const char* pack : {"first_time_purchase", "first_time_purchase", "gold_1k", "gold_20k"}) {
    InAppPurchaseManager::OnCompletePurchaseItem(pack);
  }
  EXPECT_EQ(Gold(), 120'000);
  EXPECT_TRUE(Logged("Unrecognized productId \"gold_1k\""));
}

TEST(Offer, OnlyRoundAmountsAreShortened) {
  // Both limits are exclusive: exactly 1,000,000 is still written in thousands and exactly 1,000
  // in full. 2,500 is not a whole number of thousands, so it stays as it is.
  const std::pair<int, const char*> cases[] = {
      {100'000, "100k"}, {2'000'000, "2m"}, {1'000'000, "1000k"}, {1'000, "1000"}, {2'500, "2500"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(ShortenedAmount(amount), text);
}

TEST_F(Rewards, ASkippedVideoPaysNothingButUsesATicket) {
  device.standIns.houseAds.mode = Mode::Skip;
  // Ten skipped views use up the day's allowance although none pays. The 31 seconds outlast the
  // wait that follows each view, and moving the clock on by a day opens the cinema again.
  for (int view = 0; view < 10; ++view) {
    ASSERT_TRUE(Cinema::CanShow());
    Cinema::Show();
    Step(3);
    EXPECT_FALSE(Cinema::IsAdsReadyToShow());
    clock.Advance(31);
  }
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(Cinema::CanShow());
  clock.Advance(24 * 60 * 60);
  EXPECT_TRUE(Cinema::CanShow());
}

TEST_F(Rewards, AVideoThatFallsBackToAnInterstitialPaysTheWholeReward) {
  // Starts over so that the network order can be set before the new manager has run a frame.
  Restart();
  Instantiate(Template::Named("core/managers"));
  AdManager::Instance()->Settings.prioritys = {AdNetwork::Admob};
  Spawn("MenuManager: {dialogPrefabs: [menus/dialog, hud/toast]}");
  Step(2);
  // Uses up the one loaded video, which leaves the cinema nothing but an interstitial.
  device.phone.admob.RewardedVideo()->Show();
  Cinema::Show();
  Step(3);
  EXPECT_TRUE(Logged("ShowInterstitialAd - Google Ads"));
  EXPECT_EQ(Gold(), RemoteSettingsConfig::Values().CinemaReward);
  EXPECT_TRUE(FindFirst<DialogMenu>());
}

TEST_F(Rewards, TheCinemaMenuPaysItsOwnRewardAndCloses) {
  CinemaMenu::Show();
  Step(3);
  // This amount belongs to the menu, whereas a plain Cinema::Show pays the CinemaReward of the
  // remote settings.
  EXPECT_EQ(Gold(), 300);
  EXPECT_TRUE(Cinema::CanShow());
  DialogMenu::Instance()->btnOK->Click();
  EXPECT_FALSE(CinemaMenu::Instance());
}

TEST_F(Rewards, ShowingTheDailyBonusAgainKeepsItOpenAndPaysOneClaim) {
  DailyBonusMenu::Show("bank_menu");
  Step(2);
  DailyBonusMenu::Instance()->OnBackPressed();
  // Opens the menu again before the closing one has had a frame to finish. A close still under way
  // must not take the reopened menu with it.
  DailyBonusMenu::Show("bank_menu");
  Wait(2);
  const auto claim = ClaimButton();
  claim->Click();
  // The second click comes with no frame in between, so the first must already have blocked a
  // further claim.
  claim->Click();
  Wait(8);
  EXPECT_EQ(Gold(), 2000);
  EXPECT_EQ(DailyBonus::ClaimCount(), 1);
}

// The release switch refuses every video, so the daily bonus offers none in its side panel, and a video asked for all
// the same is no view: the cinema's count and wait stay as they were.
TEST_F(Rewards, UnderTheReleaseSwitchTheDailyBonusOffersNoVideo) {
  PlayerPrefsManager::SetInt("first_time_purchase", 1);
  // The order counts: the loop ends with the switch on, and the cinema checks after it rely on
  // that.
  for (const bool isOffForRelease : {false, true}) {
    SCOPED_TRACE(isOffForRelease);
    RemoteSettingsManager::Instance()->gameCommonSettings.is_disable_for_release = isOffForRelease;
    DailyBonusMenu::Show("bank_menu");
    Wait(1);
    const SceneObject& menu = DailyBonusMenu::Instance()->Object();
    EXPECT_EQ(menu.FindNearest("Video")->IsActive(), !isOffForRelease);
    EXPECT_EQ(menu.FindNearest("MiniGame")->IsActive(), isOffForRelease);
    DailyBonusMenu::Hide();
    Step(2);
  }
  Cinema::Show();
  Step(3);
  EXPECT_EQ(Cinema::GetLastViewCinema(), 0);
  EXPECT_TRUE(Cinema::CanShow());
  EXPECT_EQ(Gold(), 0);
}

// Without a schedule, an icon or an ad service there is nothing to pay or to show, and no harm done either.
TEST_F(Rewards, AnEmptyTableOrAMissingServiceLeavesItsStepUndone) {
  // Discards the managers that the fixture created. They are not created again, so there is no ad
  // service here.
  Restart();
  // Stored as a template of its own so that MenuManager can name it among its dialogs; it inherits
  // the real menu and replaces just the schedule.
  Content::Substitute("templates/unscheduled_bonus.yaml",
                      "extends: progression/daily_bonus/menu\nDailyBonusMenu: {items: []}");
  Content::Substitute(ResourcePaths::DEFAULT_QUEST_JSONDATA_PATH,
                      R"([{"$type": "QuestGoCinema", "questTargetDatas": [{"target": 1, "questRewards": []}]}])");
  Spawn("{extends: progression/quests/manager, GameQuestManager: {icons: []}}");
  Spawn(R"(
MenuManager:
  menuPrefabs: progression/quests/menu
  dialogPrefabs: [menus/dialog, hud/toast, unscheduled_bonus])");
  Step(2);

  Cinema::Show();
  Step(3);
  EXPECT_EQ(Cinema::GetLastViewCinema(), 0);
  // No video can be shown, so the event is raised directly. It completes the quest, which must be
  // announced without an icon and listed without a reward.
  GlobalEventsTrigger::TriggerEventOnWatchCinemaComplete();
  EXPECT_TRUE(FindFirst<QuestNotificationAnimationController>());
  QuestMenu::Show();
  Step(2);
  EXPECT_TRUE(FindFirst<ListQuestItem>());

  DailyBonusMenu::Show("bank_menu");
  Wait(2);
  ClaimButton()->Click();
  Wait(8);
  // The click found nothing to pay, so the claim is not used up.
  EXPECT_EQ(DailyBonus::ClaimCount(), 0);
  EXPECT_TRUE(DailyBonus::CanClaim());
}

}  // namespace
