/*
 * Puts three ad SDKs behind the same calls: show a reward, an interstitial or a banner, and answer
 * at once whether that worked. Units report loading, closing and rewards as events, which update
 * the network's state and often request the next ad. For AdMob and Iron Source the base class
 * holds the one waiting reward callback until its video closes; Vantor gives its result to the
 * callback of Show instead. Init comes before any showing, and a banner stays hidden after loading
 * until it is asked for.
 */
#include "game/services/ads/ad_networks.h"

#include "engine/application.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_support.h"

using platform::AdEvent;
using platform::BannerPosition;

namespace {

// The keys of AdMob's two interstitials.
constexpr char key_video[] = "video";
constexpr char key_static[] = "static";
// Vantor's placements.
constexpr char reward_id[] = "rewardedVideo";
constexpr char video_id[] = "video";
constexpr char static_id[] = "static_ad";

void LogAdmob(const std::string& text) { AdManager::DebugLog("[Admob] " + text); }

BannerPosition RowOf(ScreenAnchor anchor) {
  // The anchors are listed in rows of three, so the quotient is the row: UpperCenter is 1 and
  // gives 0, the top, while LowerCenter is 7 and gives 2, the bottom.
  const int row = static_cast<int>(anchor) / 3;
  return row == 0 ? BannerPosition::Top : row == 1 ? BannerPosition::Center : BannerPosition::Bottom;
}

}  // namespace

// Handlers go through OnMainThread because they touch the network's state and may call back into
// the game. The subscriptions are kept in the network that the handlers belong to.
void BaseAdNetwork::Listen(platform::AdUnit& unit, Handler handler) {
  subscriptions.push_back(unit.Subscribe(OnMainThread(this, std::move(handler))));
}

bool BaseAdNetwork::ShowRewardOn(platform::AdUnit& unit, Delegate<bool> onComplete) {
  // A callback still held means that an earlier video has not ended. A second one would overwrite
  // it, and the first caller would never hear back.
  if (!unit.IsLoaded() || onCompleteReward) return false;
  // The callback and the cleared flag are set before Show, so they are ready for whatever events
  // it causes.
  onCompleteReward = std::move(onComplete);
  isRewarded = false;
  unit.Show();
  return true;
}

// A reward is noted when it is earned but reported when the video ends. Rewarded and then Closed
// calls back with true; Closed alone, or a failure to show, calls back with false.
void BaseAdNetwork::TrackReward(AdEvent event) {
  if (event == AdEvent::Rewarded) isRewarded = true;
  // The callback is emptied before it runs, so it can itself ask for another rewarded video
  // without being refused as already waiting.
  if (event == AdEvent::Closed || event == AdEvent::FailedToShow) std::exchange(onCompleteReward, {})(isRewarded);
}

void GoogleAdNetwork::Unit::Request() const { ad->Load(TestRequest(id)); }

void GoogleAdNetwork::Init(const std::string& appId) {
  if (appId.empty()) return LogAdmob("App id is null, not init!");
  Phone().admob.Initialize(appId);
  nameNetwork = "Google Ads";
}

void GoogleAdNetwork::InitRewardUnit(const std::string& id) {
  unitReward = {id, Phone().admob.RewardedVideo()};
  Listen(*unitReward.ad, [this](AdEvent event, const std::string& message) {
    if (event == AdEvent::Rewarded) LogAdmob("Google Ads: Completed reward video!");
    if (event == AdEvent::Loaded) LogAdmob("Google Ads: Success to load reward video");
    if (event == AdEvent::FailedToLoad) LogAdmob("Google Ads fail to load reward video: " + message);
    if (event == AdEvent::Closed || event == AdEvent::FailedToShow) {
      LogAdmob("Google Ads: Reward ad closed, request new ad");
      // The next video is requested before the waiting caller is told of the end.
      RequestRewardedVideo();
    }
    TrackReward(event);
  });
  RequestRewardedVideo();
}

bool GoogleAdNetwork::ShowReward(Delegate<bool> onComplete) {
  if (!unitReward.ad) {
    AdManager::DebugLogError("Google Ads: Admob Unit Reward id null! Creating new one....");
    return false;
  }
  if (ShowRewardOn(*unitReward.ad, std::move(onComplete))) return true;
  // A refusal also requests a video, so that a later call may find one, while the manager turns to
  // the next network.
  RequestRewardedVideo();
  return false;
}

void GoogleAdNetwork::InitInterstitial(const std::string& idStatic, const std::string& idVideo) {
  CreateInterstitial(key_video, idVideo);
  CreateInterstitial(key_static, idStatic);
}

void GoogleAdNetwork::CreateInterstitial(const std::string& key, const std::string& id) {
  // The reference is to the entry in the map, which stays where it is when the other key is added.
  const Unit& unit = interstitialUnits[key] = {id, Phone().admob.MakeInterstitial()};
  Listen(*unit.ad, [this](AdEvent event, const std::string& message) {
    if (event == AdEvent::Loaded) LogAdmob("Google Ads: Success to load Interstitial ad");
    if (event == AdEvent::FailedToLoad) LogAdmob("Google Ads: OnInterstitialAdLoadFail: " + message);
    if (event == AdEvent::Closed) {
      LogAdmob("Google Ads: Interstital ad closed, request new ad");
      // Closing either interstitial tops up both. The one that is still loaded is passed over by
      // RequestInterstital.
      RequestAllInterstitials();
    }
  });
  RequestInterstital(unit);
}

void GoogleAdNetwork::RequestAllInterstitials() const {
  for (const auto& [key, unit] : interstitialUnits) RequestInterstital(unit);
}

void GoogleAdNetwork::RequestInterstital(const Unit& unit) {
  // Asking again while an ad is ready is pointless, so a loaded unit is left as it is.
  unit.ad->IsLoaded() ? LogAdmob("Google Ads: Request Interstital: Unit is null or loaded!") : unit.Request();
}

bool GoogleAdNetwork::ShowInterstitial(bool isVideo) {
  const auto found = interstitialUnits.find(isVideo ? key_video : key_static);
  if (found == interstitialUnits.end()) return false;
  const Unit& unit = found->second;
  // Read before Show, because showing may use up the ad and the answer must tell whether there was
  // one. When there was none, a load starts and false sends the manager to the next network.
  const bool isLoaded = unit.ad->IsLoaded();
  isLoaded ? unit.ad->Show() : RequestInterstital(unit);
  return isLoaded;
}

void GoogleAdNetwork::InitBanner(const std::string& id) {
  // The bottom is just a starting place; ShowBanner moves the banner to the row of its anchor.
  unitBanner = {id, Phone().admob.MakeBanner(BannerPosition::Bottom)};
  Listen(*unitBanner.ad, [this](AdEvent event, const std::string& message) {
    if (event == AdEvent::FailedToLoad) LogAdmob("Admob: Fail to load banner ad - " + message);
    if (event != AdEvent::Loaded) return;
    LogAdmob("Admob: Success to load banner ad");
    isBannerLoaded = true;
    // Loading must not make the banner appear by itself, so it is hidden until ShowBanner is
    // called.
    unitBanner.ad->Hide();
  });
  RequestBannerAd();
}

void GoogleAdNetwork::RequestBannerAd() const {
  unitBanner.ad ? unitBanner.Request() : LogAdmob("RequestBannerAd Fail: Unit Banner is null");
}

bool GoogleAdNetwork::ShowBanner(ScreenAnchor anchor) {
  if (!unitBanner.ad) {
    LogAdmob("Google Ads: ShowBanner Fail: Unit Banner is null");
    return false;
  }
  // A banner that has not arrived is requested again, and this call answers false rather than wait
  // for it.
  if (!isBannerLoaded) {
    RequestBannerAd();
    return false;
  }
  unitBanner.ad->SetPosition(RowOf(anchor));
  unitBanner.ad->Show();
  return true;
}

void GoogleAdNetwork::HideBanner() {
  // The flag is set by the banner's own Loaded event, so passing this test also means that the
  // unit exists.
  if (!isBannerLoaded) return LogAdmob("Google Ads: HideBanner Fail: Unit Banner is null or not loaded!");
  unitBanner.ad->Hide();
  LogAdmob("Admob: Hide Banner Success!");
}

void VantorAdNetwork::Init(const std::string& gameId) {
  // The SDK is shared by the whole app, so it is initialised just once even if this runs again.
  if (!Phone().vantor.IsInitialized()) Phone().vantor.Initialize(gameId);
  nameNetwork = "Vantor Ads";
}

bool VantorAdNetwork::ShowReward(Delegate<bool> onComplete) {
  using Result = platform::VantorSdk::Result;
  if (!Phone().vantor.IsReady(reward_id)) {
    AdManager::DebugLog("VantorAds: Reward ads not ready");
    return false;
  }
  // The result arrives through this callback, so the reward state of the base class is not used.
  // Finished gives true; Skipped and Failed give false, and the caller hears back in each case.
  Phone().vantor.Show(reward_id, OnMainThread(this, [onComplete](Result result) {
                        if (result == Result::Failed) AdManager::DebugLog("The ad failed to be shown.");
                        if (result == Result::Skipped)
                          AdManager::DebugLog("The ad was skipped before reaching the end.");
                        if (result == Result::Finished) AdManager::DebugLog("Vantor Video Ad played done!");
                        onComplete(result == Result::Finished);
                      }));
  AdManager::DebugLog("VantorAds: Reward ads showed success!");
  return true;
}

bool VantorAdNetwork::ShowInterstitial(bool isContainVideo) {
  // The two kinds are separate placements, and readiness is asked for the one wanted; the other
  // does not stand in for it.
  const std::string placement = isContainVideo ? video_id : static_id;
  const bool isReady = Phone().vantor.IsReady(placement);
  AdManager::DebugLog(isReady ? "VantorAds: ShowInterstitialAd" : "VantorAds: Interstitial ads not ready");
  if (isReady) Phone().vantor.Show(placement);
  return isReady;
}

// Listening is set up apart from Init, which starts the first load. The handlers have to be in
// place by then, or that load's outcome would go unnoticed.
void IronSourceAdNetwork::OnCreate() {
  platform::IronSourceSdk& sdk = Phone().ironSource;
  Application::Current().onPause.Add(this, [&sdk](bool isPaused) { sdk.OnApplicationPause(isPaused); });
  Listen(sdk.Interstitial(), [this](AdEvent event, const std::string& message) {
    if (event == AdEvent::Loaded) AdManager::DebugLog("Iron Interstitial Ready!");
    if (event == AdEvent::FailedToLoad) AdManager::DebugLog("Iron Interstitial Load Fail: " + message);
    if (event == AdEvent::FailedToShow) AdManager::DebugLog("Iron Interstitial Show Fail: " + message);
    // The interstitial is used up once closed, so the next is loaded at once. Rewarded videos need
    // no such step here, as the Iron Source SDK fetches them itself.
    if (event == AdEvent::Closed) LoadInterstitial();
  });
  Listen(sdk.RewardedVideo(), [this](AdEvent event, const std::string& message) {
    if (event == AdEvent::FailedToShow) AdManager::DebugLog("Iron Reward Show Fail: " + message);
    TrackReward(event);
  });
  Listen(sdk.Banner(), [this](AdEvent event, const std::string& message) {
    if (event == AdEvent::FailedToLoad) AdManager::DebugLog("Iron Banner Load Fail: " + message);
    if (event != AdEvent::Loaded) return;
    AdManager::DebugLog("Iron Banner Ready!");
    isBannerLoaded = true;
    // As with AdMob, a banner that has just loaded is kept out of sight until it is asked for.
    HideBanner();
  });
}

void IronSourceAdNetwork::Init(const std::string& appId) {
  platform::IronSourceSdk& sdk = Phone().ironSource;
  sdk.Init(appId, {"rewardedvideo", "interstitial", "offerwall", "banner"});
  sdk.ValidateIntegration();
  sdk.SetConsent(true);
  // The interstitial can load right away, but the banner needs an anchor, so the manager calls
  // LoadBanner for it after this.
  LoadInterstitial();
  nameNetwork = "Iron Source";
}

void IronSourceAdNetwork::LoadInterstitial() {
  Phone().ironSource.Interstitial().Load({});
  AdManager::DebugLog("Iron Interstitial try to load!");
}

// The kind asked for makes no difference, since there is a single interstitial unit. When it is
// not ready, a new load starts for a later call.
bool IronSourceAdNetwork::ShowInterstitial(bool) {
  if (Phone().ironSource.Interstitial().IsLoaded()) {
    Phone().ironSource.Interstitial().Show();
    return true;
  }
  AdManager::DebugLogError("Iron Interstitial is not ready!");
  LoadInterstitial();
  return false;
}

bool IronSourceAdNetwork::ShowReward(Delegate<bool> onViewedRewardVideo) {
  if (ShowRewardOn(Phone().ironSource.RewardedVideo(), std::move(onViewedRewardVideo))) return true;
  AdManager::DebugLogError("Iron Reward is not available!");
  return false;
}

void IronSourceAdNetwork::LoadBanner(ScreenAnchor anchor) {
  platform::AdUnit& banner = Phone().ironSource.Banner();
  // The manager passes either the lower or the upper centre, so one comparison tells them apart.
  banner.SetPosition(anchor == ScreenAnchor::LowerCenter ? BannerPosition::Bottom : BannerPosition::Top);
  banner.Load({});
}

bool IronSourceAdNetwork::ShowBanner(ScreenAnchor anchor) {
  // The anchor counts only when a load is needed; a banner that is already loaded appears where it
  // was placed then. Until the Loaded event has come the answer is false, and the next network
  // gets its turn.
  isBannerLoaded ? Phone().ironSource.Banner().Show() : LoadBanner(anchor);
  return isBannerLoaded;
}

void IronSourceAdNetwork::HideBanner() { Phone().ironSource.Banner().Hide(); }
