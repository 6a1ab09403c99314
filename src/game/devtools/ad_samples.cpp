/*
 * Drives the ad services by hand from test screens and logs what comes back. The main screen wires
 * its buttons to the ad manager in OnStart, while its other actions are exposed by name through
 * Describe. The two switch methods rewrite the manager's priority lists in place, so the change
 * affects whatever uses those settings afterwards.
 */
#include "game/devtools/ad_samples.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "game/core/helpers/text.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_support.h"
#include "game/services/placements/test_ads.h"

namespace {

void LogStatus(std::string_view what, bool status) { Log::Info("{}{}", what, status ? "True" : "False"); }

}  // namespace

void AdTestSample::Describe(Fields& fields) {
  fields.Required("buttonShowBanner", buttonShowBanner);
  fields.Required("buttonHideBanner", buttonHideBanner);
  fields.Required("buttonShowInter", buttonShowInter);
  fields.Required("buttonShowReward", buttonShowReward);
  fields.Required("buttonShowNative", buttonShowNative);
  fields.Required("buttonHideNative", buttonHideNative);
  fields.Required("nativeInputField", nativeInputField);
  fields.Method("SwitchNetwork", &AdTestSample::SwitchNetwork);
  fields.Method("SwitchNativeNetwork", &AdTestSample::SwitchNativeNetwork);
  fields.Method("ForceCrash", &AdTestSample::ForceCrash);
}

void AdTestSample::OnStart() {
  if (!Phone().bridge) Log::Info("Java Obj is null");
  const auto ads = AdManager::Instance();
  buttonShowBanner->onClick.Add(ads.Get(), &AdManager::ShowBanner);
  buttonHideBanner->onClick.Add(ads.Get(), &AdManager::HideBanner);
  buttonHideNative->onClick.Add(ads.Get(), &AdManager::HideNative);
  // Captures the component rather than the text, so the field is read at the moment of the click.
  buttonShowNative->onClick.Add(this, [=, this] { ads->ShowNative(0.5f, 1, 1, nativeInputField->text); });
  buttonShowInter->onClick.Add([ads] { LogStatus("Show inter Ads Status: ", ads->ShowInterstitialAd(true)); });
  buttonShowReward->onClick.Add([ads] {
    // Two results are logged: the value that ShowRewardAd returns, and the success flag passed to
    // this callback.
    const auto onCompleted = [](bool success) { LogStatus("Show reward ads success with status: ", success); };
    LogStatus("Show Reward Ads Status: ", ads->ShowRewardAd(onCompleted));
  });
  StartRoutine(LogSoon());
}

Routine AdTestSample::LogSoon() {
  co_await RealSeconds(1);
  HLog::D("Qrv", "geting rewarde data...");
}

void AdTestSample::SwitchNetwork() {
  using enum AdNetwork;
  // Keyed by the network now in front. Starting from Admob, the clicks bring Vantor, then
  // IronSource, then Admob to the front again.
  static const std::map<AdNetwork, std::pair<std::vector<AdNetwork>, std::string>> kAfter = {
      {Admob, {{Vantor, IronSource, Admob}, "Switch Vantor-Iron-Mob"}},
      {Vantor, {{IronSource, Vantor, Admob}, "Switch Iron-Vantor-Mob"}},
      {IronSource, {{Admob, IronSource, Vantor}, "Switch Mob-Iron-Vantor-"}}};
  auto& order = AdManager::Instance()->Settings.prioritys;
  // An empty list or an unlisted first network leaves the order as it is; the precache below runs
  // either way.
  if (!order.empty() && kAfter.contains(order.front())) {
    const auto& [next, line] = kAfter.at(order.front());
    order = next;
    Log::Info("{}", line);
  }
  AdManager::Instance()->PrecacheNetworkPriority();
}

void AdTestSample::SwitchNativeNetwork() {
  using enum NativeAdNetworks;
  // The flag starts out false, so the first click puts Facebook first and the second puts Admob
  // back.
  isSwitch = !isSwitch;
  AdManager::Instance()->Settings.nativePrioritys =
      isSwitch ? std::vector{Facebook, Admob} : std::vector{Admob, Facebook};
  Log::Info("{}", isSwitch ? "Switch Fan-Mob" : "Switch Mob-Fan");
}

void AdTestSample::ForceCrash() {
  if (Phone().bridge) Phone().bridge->ForceCrash();
}

void UISample::OnStart() {
  if (isShowSplashAds) AdManager::Instance()->ShowNative(0.5f, 1, 1, "splash");
}

void NativeSampleScene::GoScene(const std::string& sceneName) { Scenes::Load(sceneName); }

void TestNetworkSample::Show(ZXAds::AdPlacement placement) {
  const auto network = Object().GetComponentInChildren<ZXAds::TestAds>();
  // The handler is handed over before Load and Show, so it is in place when the ad ends.
  network->Adopt({.OnAdCompleted = [](ZXAds::AdNetwork, ZXAds::AdPlacement, const ZXAds::AdEndedEventArgs& end) {
    Log::Info("Test ad watched for {} s, completed: {}", end.TimeWatched, end.IsCompletedView);
  }});
  network->Load(placement);
  network->Show(placement);
}
