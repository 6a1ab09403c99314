/*
 * Adapts the Admob and Vantor SDKs to the common BaseAdsNetwork interface. Creating an adapter
 * initialises its network; Load and Show then note the placement in currentAdPlacement, because
 * the SDK events do not say which placement they belong to. Those events are turned into reports
 * that pass through OnMainThread before they reach the listeners. Admob adapters share their ad
 * units but hold their own subscriptions, while Vantor is addressed by placement name and needs no
 * unit.
 */
#include "game/services/placements/ads_networks.h"

#include "engine/prelude.h"
#include "game/services/ads/ad_support.h"

namespace ZXAds {
namespace {

using platform::AdEvent;
using Listeners = AdListenerContainer;

// The rewarded video is not kept here, since the phone's Admob object hands it out. The
// interstitial is replaced by each interstitial load, while the banner is made once and reused.
struct SharedAdmobUnits {
  std::shared_ptr<platform::AdUnit> interstitialAd;
  std::shared_ptr<platform::AdUnit> bannerView;
};
PerRun<SharedAdmobUnits> admob;

// Empty for a placement that the network does not serve.
std::string AdmobUnitId(AdPlacement placement) {
  const bool isServed = placement != AdPlacement::Default && placement != AdPlacement::BottomBanner;
  // The account key is built from the enum name, so Revive looks up "admobRevive". Renaming an
  // AdPlacement member therefore changes the key.
  return isServed ? AdAccount("admob" + EnumName(placement)) : "";
}

std::string VantorPlacementName(AdPlacement placement) {
  static const std::map<AdPlacement, std::string> kNames = {
      {AdPlacement::Default, "rewardedVideo"}, {AdPlacement::Cinema, "cinema"},
      {AdPlacement::Revive, "revive"},         {AdPlacement::X2Victory, "x2Victory"},
      {AdPlacement::X2GameOver, "x2GameOver"}, {AdPlacement::FinishLevel, "finishLevel"}};
  // A placement missing from the table, such as FinishMiniGame, gives an empty name, which
  // IsAdsLoaded takes as never ready.
  return kNames.contains(placement) ? kNames.at(placement) : "";
}

platform::AdRequest AdmobRequest(const std::string& unitId) {
  return {unitId, {"SIMULATOR", AdAccount("testDevice")}, {{"placement_id", unitId}}};
}

// Null when an interstitial or banner has not been made yet, so check the result unless
// IsAdsLoaded has just confirmed the unit.
std::shared_ptr<platform::AdUnit> AdmobUnit(AdType type) {
  if (type == AdType::Rewarded) return Phone().admob.RewardedVideo();
  if (type == AdType::Interstitial) return admob->interstitialAd;
  return type == AdType::Banner ? admob->bannerView : nullptr;
}

}  // namespace

void BaseAdsNetwork::OnCreate() {
  Init();
  listeners.OnInitialize();
}

void BaseAdsNetwork::Show(AdPlacement placement) {
  // Hide switches the object off, so an adapter that was hidden has to be switched on again before
  // it presents.
  Object().SetActive(true);
  Present(placement);
}

void BaseAdsNetwork::Hide() { Object().SetActive(false); }

// Delegates that are not set leave the old ones alone. If Load gave OnAdLoaded and OnAdCompleted
// and ShowAd gives only a new OnAdCompleted, the first OnAdLoaded stays in force.
void BaseAdsNetwork::Adopt(const AdListenerContainer& newListeners) {
  const auto adopt = [&](auto member) {
    if (newListeners.*member) listeners.*member = newListeners.*member;
  };
  adopt(&Listeners::OnInitialize);
  adopt(&Listeners::OnAdCompleted);
  adopt(&Listeners::OnAdStarted);
  adopt(&Listeners::OnAdFailedToLoad);
  adopt(&Listeners::OnAdLoaded);
}

void BaseAdsNetwork::Report(Delegate<AdNetwork, AdPlacement> Listeners::* listener, AdPlacement placement) {
  // The listener is passed as a member pointer and looked up only when the report runs, so
  // whatever was adopted or cleared in the meantime applies. The placement is fixed now.
  OnMainThread(this, [=, this] { (listeners.*listener)(network, placement); })();
}

void BaseAdsNetwork::ReportFinished(bool isCompletedView) {
  // The placement is copied at once, because another load or show may change currentAdPlacement
  // before the report runs.
  OnMainThread(this, [=, this, placement = currentAdPlacement] {
    listeners.OnAdCompleted(network, placement, {.IsCompletedView = isCompletedView});
  })();
}

void AdmobAds::Init() {
  Phone().admob.Initialize(AdAccount("admobAppId"));
  const auto rewardBasedVideo = AdmobUnit(AdType::Rewarded);
  if (!rewardBasedVideo) return Log::Error("Admob can not initialize");
  rewardEvents = Listen(*rewardBasedVideo, AdType::Rewarded);
}

platform::AdSubscription AdmobAds::Listen(platform::AdUnit& unit, AdType type) {
  // The ad type is bound into the callback because the event itself does not tell which kind of
  // unit sent it.
  return unit.Subscribe(OnMainThread(this, [this, type](AdEvent event, const std::string&) { OnEvent(event, type); }));
}

void AdmobAds::OnEvent(AdEvent event, AdType type) {
  const auto log = [&](std::string_view text) { Log::Info("{}{}", text, EnumName(currentAdPlacement)); };
  switch (event) {
    case AdEvent::Loaded:
      log("Admob ad loaded=");
      return Report(&Listeners::OnAdLoaded, currentAdPlacement);
    case AdEvent::FailedToLoad:
    case AdEvent::FailedToShow:
      log("Admob ad failed to load=");
      return Report(&Listeners::OnAdFailedToLoad, currentAdPlacement);
    case AdEvent::Opened:
    case AdEvent::Started:
      log(event == AdEvent::Opened ? "Admob ad opened=" : "Admob ad started=");
      return Report(&Listeners::OnAdStarted, currentAdPlacement);
    case AdEvent::Rewarded:
      // Earning the reward reports nothing yet; the flag waits for Closed, which tells the
      // listener the outcome.
      isRewarded = true;
      return log("Admob ad rewarded=");
    case AdEvent::Closed:
      log("Admob ad closed=");
      // A rewarded video counts as completed only if Rewarded came before it closed, while an
      // interstitial or banner always does. The exchange clears the flag, so the next video has to
      // earn its own reward.
      return ReportFinished(type != AdType::Rewarded || std::exchange(isRewarded, false));
    case AdEvent::LeftApplication:
      return log("Admob ad left application=");
  }
}

bool AdmobAds::IsAdsLoaded(AdPlacement placement) const {
  if (AdmobUnitId(placement).empty()) return false;
  const auto unit = AdmobUnit(GetAdType(placement));
  return GetAdType(placement) == AdType::Banner || (unit && unit->IsLoaded());
}

void AdmobAds::Load(AdPlacement placement) {
  const std::string unitId = AdmobUnitId(placement);
  if (unitId.empty()) return;
  // Set before the unit loads, since its events are reported for this placement.
  currentAdPlacement = placement;
  const AdType type = GetAdType(placement);
  if (type == AdType::Interstitial) {
    // A new interstitial has new events, so this adapter subscribes to it before the load begins;
    // otherwise it could miss the outcome.
    admob->interstitialAd = Phone().admob.MakeInterstitial();
    interstitialEvents = Listen(*admob->interstitialAd, type);
  } else if (type == AdType::Banner && !admob->bannerView) {
    using enum platform::BannerPosition;
    admob->bannerView = Phone().admob.MakeBanner(placement == AdPlacement::BottomBanner ? Bottom : Top);
    bannerEvents = Listen(*admob->bannerView, type);
  }
  if (const auto unit = AdmobUnit(type)) unit->Load(AdmobRequest(unitId));
  if (type == AdType::Banner) admob->bannerView->Show();
}

void AdmobAds::Present(AdPlacement placement) {
  const AdType type = GetAdType(placement);
  if (type == AdType::Banner || type == AdType::Native) return Load(placement);
  // Readiness is checked again here because Show can be called without going through the
  // controller's ReadyAdapter. A missing ad is reported as a failed load, not as a completed view.
  if (!IsAdsLoaded(placement)) {
    if (type == AdType::Interstitial) Log::Info("admob intertitial fail to load: {}", AdmobUnitId(placement));
    return Report(&Listeners::OnAdFailedToLoad, placement);
  }
  // The video may have been loaded for another placement; from here on its events belong to the
  // one being shown.
  currentAdPlacement = placement;
  if (type == AdType::Interstitial) {
    // Another placement may have made the shared one, and this one must hear it close.
    interstitialEvents = Listen(*admob->interstitialAd, type);
    Log::Info("admob intertitial show");
  }
  AdmobUnit(type)->Show();
}

void AdmobAds::Hide() {
  BaseAdsNetwork::Hide();
  if (admob->bannerView) admob->bannerView->Hide();
}

void AdmobAds::OnDestroy() { admob->interstitialAd.reset(); }

void VantorAds::Init() {
  if (Phone().vantor.IsSupported()) Phone().vantor.Initialize(AdAccount("vantorGameId"));
}

bool VantorAds::IsAdsLoaded(AdPlacement placement) const {
  const std::string name = VantorPlacementName(placement);
  return !name.empty() && Phone().vantor.IsReady(name);
}

// The network loads by itself; only IsAdsLoaded tells whether it really has an ad.
void VantorAds::Load(AdPlacement placement) {
  if (VantorPlacementName(placement).empty() && GetAdType(placement) != AdType::Banner) return;
  currentAdPlacement = placement;
  Report(&Listeners::OnAdLoaded, placement);
}

// The report from Load does not prove that an ad exists, so the network is asked again before
// playing.
void VantorAds::Present(AdPlacement placement) {
  IsAdsLoaded(placement) ? Play(VantorPlacementName(placement), placement)
                         : Report(&Listeners::OnAdFailedToLoad, placement);
}

// Plays the default ad but reports it for the given placement: with FinishMiniGame,
// "rewardedVideo" plays and the listeners hear FinishMiniGame. Readiness is not checked first.
void VantorAds::ShowDefaultAds(AdPlacement placement) { Play(VantorPlacementName(AdPlacement::Default), placement); }

void VantorAds::Play(const std::string& name, AdPlacement placement) {
  using Result = platform::VantorSdk::Result;
  currentAdPlacement = placement;
  Phone().vantor.Show(name, OnMainThread(this, [this](Result result) {
                        // A failure goes to OnAdFailedToLoad and never to OnAdCompleted. Skipped
                        // and Finished both complete, but only Finished counts as a full view.
                        if (result == Result::Failed) {
                          Log::Info("Vantor ad failed to load={}", EnumName(currentAdPlacement));
                          return Report(&Listeners::OnAdFailedToLoad, currentAdPlacement);
                        }
                        Log::Info("{}{}", result == Result::Skipped ? "Vantor ad skipped=" : "Vantor ad finished=",
                                  EnumName(currentAdPlacement));
                        ReportFinished(result == Result::Finished);
                      }));
  Report(&Listeners::OnAdStarted, placement);
}

}  // namespace ZXAds
