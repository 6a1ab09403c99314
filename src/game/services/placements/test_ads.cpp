/*
 * Plays a pretend ad on a panel and lets its buttons decide the outcome. TestAds finds the ZxAdsUI
 * below it and subscribes to its signals in Init, then passes Load and Present on to it. The
 * panel's signals come back through those subscriptions to the listeners directly, without the
 * queueing that Report gives the real networks. A listener can therefore run before Load or Show
 * has returned.
 */
#include "game/services/placements/test_ads.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ZXAds {

void ZxAdsUI::Describe(Fields& fields) {
  fields.Required("fullscreenAds", fullscreenAds);
  fields.Required("bannerAds", bannerAds);
  fields.Required("messageText", messageText);
  fields.Required("btnQuit", btnQuit);
  fields.Required("btnFinish", btnFinish);
  fields.Required("btnFailToLoad", btnFailToLoad);
}

void ZxAdsUI::OnCreate() {
  Hide();
  // Each button hides the panel in addition to sending its own outcome below.
  for (const auto& button : {btnQuit, btnFinish, btnFailToLoad}) button->onClick.Add(this, &ZxAdsUI::Hide);
  // The watch times are fixed figures, not measured: quitting gives 5 and an incomplete view,
  // finishing gives 30 and a complete one.
  btnQuit->onClick.Add(this, [this] { onAdFinishedEvent(id, {.TimeWatched = 5}); });
  btnFinish->onClick.Add(this, [this] { onAdFinishedEvent(id, {.IsCompletedView = true, .TimeWatched = 30}); });
  btnFailToLoad->onClick.Add(this, [this] { adPlayableEvent(id, false); });
  onInitializeEvent();
}

void ZxAdsUI::Load(AdPlacement placement, bool success) {
  isAdsLoaded = success;
  adPlayableEvent(placement, success);
}

void ZxAdsUI::Show(AdPlacement placement) {
  // Set first, because the banner routine and the button handlers all read it.
  id = placement;
  Object().SetActive(true);
  StartRoutine(GetAdType(id) == AdType::Banner ? ShowBanner() : PlayMovie());
  onAdStartedEvent(id);
}

void ZxAdsUI::Hide() {
  fullscreenAds->SetActive(false);
  bannerAds->SetActive(false);
  Object().SetActive(false);
}

Routine ZxAdsUI::ShowBanner() {
  co_await RealSeconds(1);
  // For BottomBanner the edge is 0, so the anchors run from (0, 0) to (1, 0) and the banner spans
  // the full width, resting on the bottom. An edge of 1 hangs it from the top.
  const float edge = id == AdPlacement::BottomBanner ? 0 : 1;
  bannerAds->SetAnchors({{0, edge}, {1, edge}});
  bannerAds->SetPivot({0.5f, edge});
  bannerAds->SetActive(true);
}

// The messages change 1, 2.3 and 3.8 seconds after the start. Nothing here ends the ad; it stays
// until a button is pressed.
Routine ZxAdsUI::PlayMovie() {
  fullscreenAds->SetActive(true);
  co_await RealSeconds(1);
  messageText->text = "ư... ư... ư...";
  co_await RealSeconds(1.3f);
  messageText->text = "á... á... á...";
  co_await RealSeconds(1.5f);
  messageText->text = "ớ... ớ... ớ...";
}

void TestAds::Init() {
  // The panel switches itself off when it is created, so the search has to include inactive
  // objects. If none is found, this network never has an ad, and Load and Present do nothing.
  opAds = Object().GetComponentInChildren<ZxAdsUI>(Inactive::Include);
  if (!opAds) return;
  opAds->onAdStartedEvent.Add(this, [this](AdPlacement placement) { listeners.OnAdStarted(network, placement); });
  opAds->adPlayableEvent.Add(this, [this](AdPlacement placement, bool isPlayable) {
    (isPlayable ? listeners.OnAdLoaded : listeners.OnAdFailedToLoad)(network, placement);
  });
  opAds->onAdFinishedEvent.Add(this, [this](AdPlacement placement, const AdEndedEventArgs& outcome) {
    listeners.OnAdCompleted(network, placement, outcome);
  });
}

void TestAds::Load(AdPlacement placement) {
  if (!opAds) return;
  opAds->Load(placement, true);
  listeners.OnAdLoaded(network, placement);
}

void TestAds::Present(AdPlacement placement) {
  if (opAds) opAds->Show(placement);
}

}  // namespace ZXAds
