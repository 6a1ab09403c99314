#pragma once

#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/services/placements/ad_placement.h"

namespace ZXAds {

class BaseAdsNetwork;

// Preloads ads for the placements of one scene and says which are ready, so that the game offers a video only when it
// has one. For each placement it keeps a copy of every network's adapter, in the order that the remote settings choose.
class AdsController : public Component {
 public:
  // Empty in a scene that has none.
  static Ref<AdsController> Instance();
  // False in a scene that has no controller, and while the remote release switch silences ads.
  static bool IsAdsLoaded(AdPlacement placement);

  void Describe(Fields& fields) override;

  void Load(AdPlacement placement, const AdListenerContainer& listeners = {});
  void Load(AdPlacement placement, AdNetwork network, const AdListenerContainer& listeners);
  void ShowAd(AdPlacement placement, const AdListenerContainer& listeners = {});
  void ShowAd(AdPlacement placement, AdNetwork network, const AdListenerContainer& listeners);
  void HideAd(AdPlacement placement);
  void Clear();

 private:
  using Adapters = std::vector<Ref<BaseAdsNetwork>>;

  void OnStart() override;
  std::vector<Template> SetPriorityAdNet(AdNetwork first) const;
  Ref<BaseAdsNetwork> ReadyAdapter(AdPlacement placement);

  std::map<AdNetwork, Template> AdNetworks;
  std::map<AdPlacement, Adapters> CurrentAdList;
};

}  // namespace ZXAds
