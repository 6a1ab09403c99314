#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/core/singleton.h"
#include "game/services/ads/ad_network_setting.h"
#include "game/services/native/native_ad_assets.h"

class BaseAdNetwork;
class GoogleAdNetwork;
class IronSourceAdNetwork;
class VantorAdNetwork;
struct OnNativeAdLoaded;

// Shows the game's ads, on the first network in its order that has one, unless ads are switched off. Each request
// answers whether an ad is showing.
class AdManager : public PersistentSceneSingleton<AdManager> {
 public:
  void Describe(Fields& fields) override;

  // When this answers true the callback comes exactly once, with whether the reward was earned; otherwise never. With
  // no video ready, an interstitial stands in for it and earns the reward before this returns.
  bool ShowRewardAd(Delegate<bool> onCompleted);
  bool ShowInterstitialAd(bool isContainVideo);
  // Always at the anchor of the settings.
  bool ShowBanner();
  void HideBanner();
  bool ShowNative(float posX, float posY, float scale, const std::string& unitName);
  void HideNative();

  // Takes up a change of Settings.prioritys.
  void PrecacheNetworkPriority();
  static bool IsDisableAds(bool isReward);
  ScreenAnchor GetBannerAnchor() const;
  // For good, on this install. Rewarded videos stay.
  static void DisableAllAds();

  static void DebugLog(std::string_view text);
  static void DebugLogError(std::string_view text);

  AdNetworkSetting Settings;
  // Of the last native ad that was announced.
  NativeAdAssets nativeAdAssets;

 private:
  void OnStart() override;
  void PreCacheNativeNetworks();
  void InitAdNetworks();
  void OnNativeAd(const OnNativeAdLoaded& event);
  bool AskNetworks(std::string_view logPrefix, const std::function<bool(BaseAdNetwork&)>& request);

  Ref<GoogleAdNetwork> googleAdNetwork;
  Ref<VantorAdNetwork> vantorAdNetwork;
  Ref<IronSourceAdNetwork> ironSourceNetwork;
  std::vector<Ref<BaseAdNetwork>> adNetworks;
};
