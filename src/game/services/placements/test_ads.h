#pragma once

#include "game/services/placements/ads_networks.h"

class Button;
class Text;

namespace ZXAds {

// A make-believe ad whose buttons choose how it ends.
class ZxAdsUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Load(AdPlacement placement, bool success);
  void Show(AdPlacement placement);
  void Hide();

  bool isAdsLoaded = true;
  Signal<AdPlacement> onAdStartedEvent;
  Signal<AdPlacement, const AdEndedEventArgs&> onAdFinishedEvent;
  Signal<AdPlacement, bool> adPlayableEvent;
  Signal<> onInitializeEvent;

 private:
  void OnCreate() override;
  Routine ShowBanner();
  Routine PlayMovie();

  Ref<SceneObject> fullscreenAds, bannerAds;
  Ref<Text> messageText;
  Ref<Button> btnQuit, btnFinish, btnFailToLoad;
  AdPlacement id = AdPlacement::Default;
};

// The developers' network, which plays its ads on the ZxAdsUI among its children and reports at once.
class TestAds : public BaseAdsNetwork {
 public:
  TestAds() : BaseAdsNetwork(AdNetwork::Test) {}

  bool IsAdsLoaded(AdPlacement) const override { return opAds && opAds->isAdsLoaded; }
  void Load(AdPlacement placement) override;

 private:
  void Init() override;
  void Present(AdPlacement placement) override;

  Ref<ZxAdsUI> opAds;
};

}  // namespace ZXAds
