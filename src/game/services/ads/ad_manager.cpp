/*
 * Chooses who serves an ad. At start it reads the account ids, builds the ordered list of networks
 * and initialises them. A request for a rewarded video, interstitial or banner first passes the
 * off switches and then goes down that list until a network accepts, while native ads go through
 * their own controller and order. The networks load ads themselves; a refusal here just means
 * trying the next.
 */
#include "game/services/ads/ad_manager.h"

#include "engine/device.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/remote/remote_settings_manager.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/ad_support.h"
#include "game/services/native/native_ad_controller.h"

namespace {
constexpr char kDisableAdsKey[] = "disable_ads";
}

void AdManager::Describe(Fields& fields) {
  fields.Optional("Settings", Settings);
  fields.Optional("googleAdNetwork", googleAdNetwork);
  fields.Optional("vantorAdNetwork", vantorAdNetwork);
  fields.Optional("ironSourceNetwork", ironSourceNetwork);
}

void AdManager::OnStart() {
  // The ids have to be in place before InitAdNetworks, which hands them to the networks.
  Settings.googleAdData = {AdAccount("admobAppId"), AdAccount("admobRewardId"), AdAccount("admobBannerId"),
                           AdAccount("admobVideoId")};
  Settings.vantorAdData = {AdAccount("vantorGameId")};
  Settings.ironSourceAppId = AdAccount("ironSourceAppId");
  PreCacheNativeNetworks();
  PrecacheNetworkPriority();
  InitAdNetworks();
  EventManager::Instance().AddListener(this, &AdManager::OnNativeAd, true);
}

void AdManager::OnNativeAd(const OnNativeAdLoaded& event) { nativeAdAssets = event.data; }

void AdManager::PreCacheNativeNetworks() {
  using enum NativeAdNetworks;
  if (Settings.nativePrioritys.empty()) Settings.nativePrioritys = {Facebook, Admob};
}

// The order decides who is asked, not who is initialised: with Admob alone in the list, the other
// networks still get their Init but no requests. The list is rebuilt from nothing, so this can be
// called again.
void AdManager::PrecacheNetworkPriority() {
  const std::vector fallback{AdNetwork::IronSource, AdNetwork::Admob, AdNetwork::Vantor};
  adNetworks.clear();
  for (const AdNetwork network : Settings.prioritys.empty() ? fallback : Settings.prioritys) {
    if (network == AdNetwork::Admob) adNetworks.emplace_back(googleAdNetwork);
    if (network == AdNetwork::Vantor) adNetworks.emplace_back(vantorAdNetwork);
    if (network == AdNetwork::IronSource) adNetworks.emplace_back(ironSourceNetwork);
  }
  // Networks that the scene does not provide are dropped, which lets the loops below use every
  // entry unchecked.
  std::erase(adNetworks, Ref<BaseAdNetwork>());
}

void AdManager::InitAdNetworks() {
  const GoogleAdData& google = Settings.googleAdData;
  if (vantorAdNetwork) vantorAdNetwork->Init(Settings.vantorAdData.gameId);
  if (googleAdNetwork) googleAdNetwork->Init(google.appId);
  if (ironSourceNetwork) {
    ironSourceNetwork->Init(Settings.ironSourceAppId);
    // Iron Source's banner takes its position when it loads, not when it is shown, so the anchor
    // is needed already here.
    ironSourceNetwork->LoadBanner(GetBannerAnchor());
  }
  if (googleAdNetwork) {
    googleAdNetwork->InitRewardUnit(google.rewardId);
    googleAdNetwork->InitInterstitial("", google.videoId);
    googleAdNetwork->InitBanner(google.bannerId);
  }
}

bool AdManager::IsDisableAds(bool isReward) {
  const auto remote = RemoteSettingsManager::Instance();
  if (remote && remote->gameCommonSettings.is_disable_for_release) return true;
  // The remote switch above stops every kind of ad, while this local one spares rewarded videos.
  return !isReward && Device::Current().preferences.GetInt(kDisableAdsKey) > 0;
}

bool AdManager::AskNetworks(std::string_view logPrefix, const std::function<bool(BaseAdNetwork&)>& request) {
  for (const auto& network : adNetworks) {
    // The request itself shows the ad, so the walk must stop at the first success or a second
    // network would show one too.
    if (!request(*network)) continue;
    DebugLog(std::string(logPrefix) + network->nameNetwork);
    return true;
  }
  return false;
}

bool AdManager::ShowRewardAd(Delegate<bool> onCompleted) {
  if (IsDisableAds(true)) return false;
  if (AskNetworks("ShowRewardAd - ", [&](BaseAdNetwork& network) { return network.ShowReward(onCompleted); }))
    return true;
  if (!ShowInterstitialAd(true)) return false;
  onCompleted(true);
  return true;
}

bool AdManager::ShowInterstitialAd(bool isContainVideo) {
  return !IsDisableAds(false) && AskNetworks("ShowInterstitialAd - ", [&](BaseAdNetwork& network) {
    return network.ShowInterstitial(isContainVideo);
  });
}

bool AdManager::ShowBanner() {
  return !IsDisableAds(false) &&
         AskNetworks("ShowBanner - ", [&](BaseAdNetwork& network) { return network.ShowBanner(GetBannerAnchor()); });
}

void AdManager::HideBanner() {
  if (adNetworks.empty()) return;
  // The manager keeps no record of which network showed the banner, so all in the list are told to
  // hide.
  for (const auto& network : adNetworks) network->HideBanner();
  DebugLog("HideBanner");
}

bool AdManager::ShowNative(float posX, float posY, float scale, const std::string& unitName) {
  const auto controller = NativeAdController::Instance();
  return controller && !IsDisableAds(false) &&
         std::ranges::any_of(Settings.nativePrioritys, [&](NativeAdNetworks network) {
           return controller->ShowPanelNativeAd(unitName, network, posX, posY, scale);
         });
}

void AdManager::HideNative() {
  if (const auto controller = NativeAdController::Instance()) controller->HidePanelNativeAd();
}

ScreenAnchor AdManager::GetBannerAnchor() const {
  return Settings.bannerAnchor == BannerAnchor::Top ? ScreenAnchor::UpperCenter : ScreenAnchor::LowerCenter;
}

void AdManager::DisableAllAds() {
  // Saved before the phone is involved, so the switch holds even when the bridge is missing or its
  // call fails.
  Device::Current().preferences.SetInt(kDisableAdsKey, 1);
  platform::DeviceBridge* bridge = Phone().bridge;
  if (!bridge) return DebugLogError("Java Obj is null");
  try {
    bridge->SetActivity() ? bridge->DisableAds() : DebugLogError("Activity is null");
  } catch (const std::exception& error) {
    DebugLogError(fmt::format("DisableAdOnAndroid active fail: {}", error.what()));
  }
}

void AdManager::DebugLog(std::string_view text) { Log::Info("[AdManager]==={}", text); }

void AdManager::DebugLogError(std::string_view text) { Log::Error("[AdManager]==={}", text); }
