#pragma once

#include <string>

#include "game/core/singleton.h"
#include "game/services/ads/ad_network_setting.h"

// Preloads the native ads that the remote configuration names, and asks the device to show one over the game.
class NativeAdController : public PersistentSceneSingleton<NativeAdController> {
 public:
  void Describe(Fields& fields) override;

  // Only the first call of a run does anything.
  void PreLoadNativeAds(const NativeAdUnitGroup& facebook, const NativeAdUnitGroup& admob);
  bool ShowPanelNativeAd(const std::string& unitName, NativeAdNetworks type, float positionX, float positionY,
                         float scaleValue);
  void HidePanelNativeAd();

 private:
  void OnStart() override;
  std::string GetAdUnitIdByName(const std::string& name, NativeAdNetworks type) const;

  Color colorCodeTitle, colorCodeBody;
  NativeAdUnitGroup facebookNatives, admobNatives;
  bool isLoaded = false;
};
