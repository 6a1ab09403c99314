#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/services/placements/ad_placement.h"
#include "platform/services/ad_sdks.h"

namespace ZXAds {

// One network's adapter for one placement. It initialises its network when it is created.
class BaseAdsNetwork : public Component {
 public:
  virtual bool IsAdsLoaded(AdPlacement placement) const = 0;
  // Both go by the placement's AdType.
  virtual void Load(AdPlacement placement) = 0;
  void Show(AdPlacement placement);
  virtual void Hide();

  // Takes over those of the listeners that are set.
  void Adopt(const AdListenerContainer& newListeners);

  AdListenerContainer listeners;

 protected:
  explicit BaseAdsNetwork(AdNetwork network) : network(network) {}

  virtual void Init() = 0;
  virtual void Present(AdPlacement placement) = 0;
  // These reach the listener at the start of the next frame.
  void Report(Delegate<AdNetwork, AdPlacement> AdListenerContainer::* listener, AdPlacement placement);
  void ReportFinished(bool isCompletedView);

  const AdNetwork network;
  // Of the last load or show; the network's events are reported for it.
  AdPlacement currentAdPlacement = AdPlacement::Default;

 private:
  void OnCreate() override;
};

// Its rewarded video, interstitial and banner are shared by every instance, and the video by the ad manager too.
class AdmobAds : public BaseAdsNetwork {
 public:
  AdmobAds() : BaseAdsNetwork(AdNetwork::Admob) {}

  bool IsAdsLoaded(AdPlacement placement) const override;
  void Load(AdPlacement placement) override;
  void Hide() override;

 private:
  void Init() override;
  void Present(AdPlacement placement) override;
  void OnDestroy() override;
  platform::AdSubscription Listen(platform::AdUnit& unit, AdType type);
  void OnEvent(platform::AdEvent event, AdType type);

  platform::AdSubscription rewardEvents, interstitialEvents, bannerEvents;
  bool isRewarded = false;
};

class VantorAds : public BaseAdsNetwork {
 public:
  VantorAds() : BaseAdsNetwork(AdNetwork::Vantor) {}

  bool IsAdsLoaded(AdPlacement placement) const override;
  void Load(AdPlacement placement) override;
  void LoadDefaultAds() { Load(AdPlacement::Default); }
  void ShowDefaultAds(AdPlacement placement);

 private:
  void Init() override;
  void Present(AdPlacement placement) override;
  void Play(const std::string& name, AdPlacement placement);
};

}  // namespace ZXAds
