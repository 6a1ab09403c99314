/*
 * Checks how videos, interstitials, banners and native ads are chosen, shown and reported, with
 * house ads standing in for the networks. Launch restarts the app with a network order and an
 * outcome, RequestReward asks for a video and collects the answers, and the later tests go through
 * AdsController and its placements instead. Reports start on another thread and need a few steps
 * to reach the main one, so results are read after stepping. The callbacks also check the thread
 * they run on.
 */
#include <thread>

#include "engine/input/input.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/remote/remote_settings_manager.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/house_ad_presenter.h"
#include "game/services/native/native_ad_controller.h"
#include "game/services/native/native_ad_panel.h"
#include "game/services/placements/ads_controller.h"
#include "support/app_test.h"

namespace {

using Mode = platform::HouseAds::Mode;
using testing::Contains;
using testing::ElementsAre;
using ZXAds::AdPlacement;
using ZXAds::AdsController;

class Ads : public AppTest {
 protected:
  Ads() { house.reportsFromAnotherThread = true; }

  // The order is set after the manager exists but before its first frame. An empty order leaves
  // the choice to the manager's default. Answers and log are cleared so that each launch is judged
  // alone.
  Ref<AdManager> Launch(std::vector<AdNetwork> order = {}, Mode mode = Mode::Watch) {
    Restart();
    log.clear();
    answers.clear();
    house.mode = mode;
    Instantiate(Template::Named("core/managers"));
    AdManager::Instance()->Settings.prioritys = std::move(order);
    Step(2);
    return AdManager::Instance();
  }
  // Returns whether the request was accepted, which is separate from whether it paid: a skipped
  // video is accepted and then answers false. Stepping gives the report time to arrive.
  bool RequestReward() {
    const bool isAccepted = AdManager::Instance()->ShowRewardAd([this](bool earned) {
      EXPECT_TRUE(IsOnMainThread());
      answers.push_back(earned);
    });
    Step(3);
    return isAccepted;
  }

  // The networks report on threads of their own, and the game must hear them only on its own.
  bool IsOnMainThread() const { return std::this_thread::get_id() == mainThread; }

  platform::HouseAds& house = device.standIns.houseAds;
  std::vector<bool> answers;
  // Taken while the fixture is built, which happens on the thread that runs the test.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(Ads, EveryNetworkAnswersAnAcceptedVideoExactlyOnce) {
  // An empty order falls to Iron Source. In the last one the unknown value 4 is passed over, and
  // naming Vantor twice must not lead to two answers.
  const std::pair<std::vector<AdNetwork>, std::string> orders[] = {
      {{}, "Iron Source"},
      {{AdNetwork::Admob, AdNetwork::IronSource}, "Google Ads"},
      {{static_cast<AdNetwork>(4), AdNetwork::Vantor, AdNetwork::Vantor}, "Vantor Ads"}};
  for (const auto& [order, name] : orders) {
    for (const Mode mode : {Mode::Watch, Mode::Skip, Mode::Fail}) {
      SCOPED_TRACE(name);
      Launch(order, mode);
      EXPECT_TRUE(RequestReward());
      EXPECT_TRUE(Logged("[AdManager]===ShowRewardAd - " + name));
      house.mode = Mode::Watch;
      EXPECT_TRUE(RequestReward());
      // The first answer is true only if the video was watched. The second request must be
      // accepted and paid whatever became of the first, so a skipped or failed video may not block
      // the network.
      EXPECT_THAT(answers, ElementsAre(mode == Mode::Watch, true));
    }
  }
}

TEST_F(Ads, WithNoVideoAnInterstitialPaysAtOnceUnlessAdsAreOff) {
  struct Case {
    bool hasVideo, isOffForInstall, isOffForRelease, pays;
  };
  // Without a video an interstitial pays instead, but not once ads are off for this install. A
  // video still pays there, since the player asked for it. The release switch refuses even a
  // loaded video.
  for (const Case each : {Case{false, false, false, true},
                          {false, true, false, false},
                          {true, true, false, true},
                          {true, false, true, false}}) {
    // Switching ads off is remembered in the preferences, so it would carry over into the next
    // case.
    preferences.DeleteAll();
    Launch({AdNetwork::Admob});
    if (each.isOffForInstall) AdManager::DisableAllAds();
    RemoteSettingsManager::Instance()->gameCommonSettings.is_disable_for_release = each.isOffForRelease;
    // Showing the video directly uses it up, so the manager finds none.
    if (!each.hasVideo) device.phone.admob.RewardedVideo()->Show();
    EXPECT_EQ(RequestReward(), each.pays);
    // The parentheses choose the constructor that takes a count: one true answer if the case pays,
    // an empty list if not.
    EXPECT_EQ(answers, std::vector<bool>(each.pays, true));
    EXPECT_EQ(AdManager::Instance()->ShowBanner(), !each.isOffForInstall && !each.isOffForRelease);
  }
  EXPECT_THAT(device.standIns.calls, Contains("DisableAds"));
}

TEST_F(Ads, NothingIsShownOrOwedWhenNoNetworkHasAnAd) {
  const auto ads = Launch({}, Mode::None);
  EXPECT_FALSE(RequestReward());
  EXPECT_FALSE(ads->ShowInterstitialAd(true));
  // A refused request never calls back; the return value is the only reply.
  EXPECT_THAT(answers, ElementsAre());
}

TEST_F(Ads, ANetworkThatTheSceneLacksIsPassedOver) {
  Restart();
  house.mode = Mode::Watch;
  // Only the Vantor network is wired up, so the manager must get past the others without using
  // them. Hiding a banner that could not be shown must do no harm either.
  Spawn("AdManager: {vantorAdNetwork: .}\nVantorAdNetwork:");
  Step(2);
  EXPECT_TRUE(RequestReward());
  EXPECT_TRUE(Logged("[AdManager]===ShowRewardAd - Vantor Ads"));
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(AdManager::Instance()->ShowBanner());
  AdManager::Instance()->HideBanner();
}

TEST_F(Ads, TheGameStandsStillUnderAVideoWhichPaysOnlyIfWatchedToItsEnd) {
  Launch({}, Mode::Manual);
  RequestReward();
  // Real time as the game sees it stays frozen for the whole wait, so nothing timed by it moves on
  // under the video.
  const double before = Time::RealNow();
  Wait(4);
  EXPECT_EQ(Time::RealNow(), before);
  // Going back after 4 seconds cuts the first video short and answers false. The second is left
  // alone for 5.1 seconds, which is enough for it to end by itself and answer true.
  Input::QueueKey(Key::Back, true);
  Input::QueueKey(Key::Back, false);
  Step(3);
  RequestReward();
  Wait(5.1f);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(FindFirst<HouseAdCard>());
  EXPECT_GT(Time::RealNow(), before);
}

TEST_F(Ads, APlacementIsServedInTheRemoteOrderAndReportsItsEndOnce) {
  struct Case {
    std::string priority;
    AdPlacement placement;
    Mode mode;
    std::string report;
  };
  // Cinema and Revive follow the remote order: the name is matched whatever its case, and an
  // unknown one falls back to Admob. FinishMiniGame goes to Admob even when Vantor is preferred,
  // and as it shows an interstitial, skipping it still counts as completed. When nothing could be
  // loaded, the end is reported as such instead of as a failure.
  const Case cases[] = {{"Vantor", AdPlacement::Cinema, Mode::Watch, "Vantor completed"},
                        {"Vantor", AdPlacement::Cinema, Mode::Skip, "Vantor cut short"},
                        {"admob", AdPlacement::Revive, Mode::Watch, "Admob completed"},
                        {"nonsense", AdPlacement::Revive, Mode::Skip, "Admob cut short"},
                        {"Vantor", AdPlacement::FinishMiniGame, Mode::Skip, "Admob completed"},
                        {"Vantor", AdPlacement::FinishMiniGame, Mode::Fail, "Admob failed"},
                        {"Vantor", AdPlacement::FinishLevel, Mode::None, "Vantor had none"}};
  for (const Case& each : cases) {
    Launch({}, each.mode);
    // Must come after Launch and before Load, so that the new order is in place when the placement
    // picks its network.
    RemoteSettingsConfig::Values().PriorityAdNetwork = each.priority;
    EXPECT_FALSE(AdsController::IsAdsLoaded(each.placement));
    const auto controller = Spawn<AdsController>("extends: services/ads_controller");
    controller->Load(each.placement);
    Step(3);
    // An ad that will fail when shown still counts as loaded; only the mode without ads leaves the
    // placement empty.
    EXPECT_EQ(AdsController::IsAdsLoaded(each.placement), each.mode != Mode::None);

    std::vector<std::string> reports;
    const auto onCompleted = [&](ZXAds::AdNetwork network, AdPlacement, const ZXAds::AdEndedEventArgs& end) {
      EXPECT_TRUE(IsOnMainThread());
      // A failed load is tested first, so that it is not mistaken for a view cut short.
      reports.push_back(EnumName(network) + (end.IsFailedToLoad    ? " had none"
                                             : end.IsCompletedView ? " completed"
                                                                   : " cut short"));
    };
    const auto onFailed = [&](ZXAds::AdNetwork network, AdPlacement) {
      EXPECT_TRUE(IsOnMainThread());
      reports.push_back(EnumName(network) + " failed");
    };
    controller->ShowAd(each.placement, {.OnAdCompleted = onCompleted, .OnAdFailedToLoad = onFailed});
    Step(4);
    // Both callbacks write to the same list, so one entry proves that just one of them ran, and
    // ran once.
    EXPECT_THAT(reports, ElementsAre(each.report));
  }
}

TEST_F(Ads, AnAdThatEndsAfterItsSceneHasGoneReportsToNoOne) {
  Launch({}, Mode::Manual);
  const auto controller = Spawn<AdsController>("extends: services/ads_controller");
  controller->Load(AdPlacement::FinishMiniGame);
  Step(3);
  int reports = 0;
  controller->ShowAd(AdPlacement::FinishMiniGame, {.OnAdCompleted = [&](auto&&...) { ++reports; }});
  Step(2);
  ASSERT_EQ(house.FullScreen(), platform::HouseAds::Format::Interstitial);
  // Its close is on its way to the main thread when the scene goes.
  house.End(platform::HouseAds::Outcome::Watched);
  controller->Object().DestroyNow();
  Step(3);
  EXPECT_EQ(reports, 0);
  // The ad itself must be gone from the screen too, although nobody was left to hear of its end.
  EXPECT_FALSE(house.FullScreen());
}

TEST_F(Ads, ANativeUnitFallsBackToTheDefaultAndHidesEvenOnceAdsAreOff) {
  Instantiate(Template::Named("services/managers"));
  NativeAdController::Instance()->PreLoadNativeAds({{"default", "fb-1"}, {"off", ""}}, {});
  Step();
  // No unit is named splash, so the id of the default one is used.
  EXPECT_TRUE(AdManager::Instance()->ShowNative(0.1f, 0.5f, 1, "splash"));
  EXPECT_THAT(device.standIns.calls, Contains("ShowNativeAds 'fb-1' 1"));
  EXPECT_TRUE(Logged("Native ads id is null, disabled!"));
  AdManager::DisableAllAds();
  // Hiding must work after ads are switched off, or a panel already on screen would stay there.
  AdManager::Instance()->HideNative();
  EXPECT_FALSE(house.nativePanel);

  GoogleNativeAdUnit unit;
  unit.Load("native");
  Step();
  EXPECT_EQ(AdManager::Instance()->nativeAdAssets.imageAds.size(), 1u);
}

}  // namespace
