/*
 * Keeps a list of network adapters for each placement and shows the first one that has an ad
 * ready. Load replaces a placement's list with fresh copies of the network templates, in priority
 * order and without the networks that are switched off. ShowAd loads only when that list is empty,
 * then walks it in the same order. Callers' listeners are handed to the adapters, which report to
 * them later.
 */
#include "game/services/placements/ads_controller.h"

#include "engine/prelude.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/placements/ads_networks.h"

namespace ZXAds {
namespace {

// Long enough for an ad that is just ending to report.
constexpr float kReplacedAdapterSeconds = 1;

// The remote name is compared without regard to case, so "vantor" and "VANTOR" both select Vantor.
// A name that matches no network gives Admob.
AdNetwork RemotePriority() {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const AdNetwork network : EnumMembers<AdNetwork>()) {
    if (std::ranges::equal(EnumName(network), RemoteSettingsConfig::Values().PriorityAdNetwork, {}, lower, lower))
      return network;
  }
  return AdNetwork::Admob;
}

// The release switch silences every ad, rewarded or not.
bool AreAdsSilenced() { return AdManager::IsDisableAds(/*isReward=*/true); }

bool IsSwitchedOn(AdNetwork network) {
  if (AreAdsSilenced()) return false;
  const RemoteValues& remote = RemoteSettingsConfig::Values();
  if (network == AdNetwork::Vantor) return remote.VantorAdsEnable;
  // FAN is the only other network that SetPriorityAdNet asks about, so it takes the last branch.
  return network == AdNetwork::Admob ? remote.AdmobEnable : remote.FANEnable;
}

}  // namespace

Ref<AdsController> AdsController::Instance() { return FindFirst<AdsController>(); }

void AdsController::Describe(Fields& fields) { fields.Optional("AdNetworks", AdNetworks); }

// These copies only initialise each network once for the scene.
void AdsController::OnStart() {
  const auto initial = SceneObject::Create("Initial", Object());
  for (const auto& [network, adapter] : AdNetworks) Instantiate(adapter, {.parent = initial});
}

std::vector<Template> AdsController::SetPriorityAdNet(AdNetwork first) const {
  using enum AdNetwork;
  // Any first choice other than Vantor or FAN gives the Admob order. With FAN first and Admob
  // switched off, the result is FAN, Vantor.
  const auto order = first == Vantor ? std::array{Vantor, Admob, FAN}
                     : first == FAN  ? std::array{FAN, Admob, Vantor}
                                     : std::array{Admob, FAN, Vantor};
  std::vector<Template> adapters;
  for (const AdNetwork network : order) {
    if (AdNetworks.contains(network) && IsSwitchedOn(network)) adapters.push_back(AdNetworks.at(network));
  }
  return adapters;
}

void AdsController::Load(AdPlacement placement, const AdListenerContainer& listeners) {
  Load(placement, RemotePriority(), listeners);
}

void AdsController::Load(AdPlacement placement, AdNetwork network, const AdListenerContainer& listeners) {
  // The exchange empties the stored list before the new adapters are added, so old and new never
  // mix. The old ones linger for a second so that a closing ad can still reach its listeners.
  for (const auto& replaced : std::exchange(CurrentAdList[placement], {})) {
    if (replaced) replaced->Object().Destroy(kReplacedAdapterSeconds);
  }
  const auto holder = SceneObject::Create(EnumName(placement), Object());
  for (const Template& look : SetPriorityAdNet(network)) {
    const auto adapter = Instantiate(look, {.parent = holder})->GetComponent<BaseAdsNetwork>();
    // The listeners must be in place before Load, since an adapter may report from within it, as
    // TestAds does.
    adapter->Adopt(listeners);
    adapter->Load(placement);
    CurrentAdList[placement].push_back(adapter);
  }
}

// Ads loaded before the switch came are not offered either.
Ref<BaseAdsNetwork> AdsController::ReadyAdapter(AdPlacement placement) {
  if (AreAdsSilenced()) return {};
  // The list is in priority order, so a lower network is used only when those before it have
  // nothing ready. An adapter may have been destroyed since it was listed, hence the check.
  for (const auto& adapter : CurrentAdList[placement]) {
    if (adapter && adapter->IsAdsLoaded(placement)) return adapter;
  }
  return {};
}

bool AdsController::IsAdsLoaded(AdPlacement placement) { return Instance() && Instance()->ReadyAdapter(placement); }

void AdsController::ShowAd(AdPlacement placement, const AdListenerContainer& listeners) {
  ShowAd(placement, RemotePriority(), listeners);
}

void AdsController::ShowAd(AdPlacement placement, AdNetwork network, const AdListenerContainer& listeners) {
  // Adapters that exist but are not ready are not loaded again here; the call then ends in the
  // failure report below.
  if (CurrentAdList[placement].empty()) Load(placement, network, listeners);
  if (const auto adapter = ReadyAdapter(placement)) {
    adapter->Adopt(listeners);
    return adapter->Show(placement);
  }
  Log::Error("All ad network fail to show");
  const Adapters& adapters = CurrentAdList[placement];
  // A caller that gave no completion callback is answered through the first adapter's listeners,
  // which still hold the one adopted at load time. The network reported is the one asked for, not
  // one that was tried.
  const bool fallsBack = !listeners.OnAdCompleted && !adapters.empty() && adapters.front();
  (fallsBack ? adapters.front()->listeners : listeners).OnAdCompleted(network, placement, {.IsFailedToLoad = true});
}

void AdsController::HideAd(AdPlacement placement) {
  // The list does not record which adapter was shown, so each one is told to hide.
  for (const auto& adapter : CurrentAdList[placement]) {
    if (adapter) adapter->Hide();
  }
}

// The adapters stay in the scene but lose their listeners, so a report that is already queued
// finds empty delegates. With the lists emptied, the next ShowAd loads afresh.
void AdsController::Clear() {
  for (const auto& [placement, adapters] : std::exchange(CurrentAdList, {})) {
    for (const auto& adapter : adapters) {
      if (adapter) adapter->listeners = {};
    }
  }
}

}  // namespace ZXAds
