/*
 * Loads native ads from Admob and lays them out in a panel inside the game's own interface. A
 * finished load is moved to the main thread, stored in the unit and announced by an event that
 * carries the converted texts and sprites. The panel writes such assets into its scene objects,
 * and Show then registers those objects with the stored ad.
 */
#include "game/services/native/native_ad_panel.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/services/ads/ad_support.h"

namespace {

std::optional<NativeAdAssets> AssetsOf(const std::optional<platform::NativeAd>& ad) {
  if (!ad) {
    Log::Info("[Admob] GetHandledAdAssets - Native ads is null!");
    return std::nullopt;
  }
  NativeAdAssets assets{
      ad->headline, ad->body, ad->callToAction, Sprite::FromImage(ad->icon), {}, Sprite::FromImage(ad->adChoicesLogo)};
  for (const platform::Image& image : ad->images) assets.imageAds.push_back(Sprite::FromImage(image));
  return assets;
}

}  // namespace

void NativeAdObjects::Describe(Fields& fields) {
  fields.Required("logoAdChoice", logoAdChoice);
  fields.Required("imageAd", imageAd);
  fields.Required("iconMain", iconMain);
  fields.Required("labelTitle", labelTitle);
  fields.Required("labelBody", labelBody);
  fields.Required("labelAction", labelAction);
  fields.Required("buttonAction", buttonAction);
}

void GoogleNativeAdUnit::Load(const std::string& adId) {
  // Holds the slot weakly, so that a pending request does not keep it alive and a result that
  // comes after its owner has gone is dropped.
  const auto store = [slot = std::weak_ptr(nativeAdObj)](const std::optional<platform::NativeAd>& ad,
                                                         const std::string& error) {
    if (slot.expired()) return;
    // A failed load leaves the slot as it was, so an ad stored earlier stays there.
    if (!ad) return Log::Error("[Admob] Native ads load fail: {}", error);
    Log::Info("[Admob] Native ads loaded!");
    *slot.lock() = ad;
    // Raised after the slot is filled, so that a listener already finds the new ad in the unit.
    EventManager::Instance().TriggerEvent(OnNativeAdLoaded{*AssetsOf(ad)});
  };
  // Both results are copied into the posted call, since it may run after the kit's own call has
  // returned.
  Phone().admob.LoadNative(TestRequest(adId),
                           [store](auto ad, auto error) { MainThread::Post([=] { store(ad, error); }); });
}

std::optional<NativeAdAssets> GoogleNativeAdUnit::GetHandledAdAssets() const { return AssetsOf(*nativeAdObj); }

bool GoogleNativeAdUnit::Show(const NativeAdObjects& content) {
  if (!IsLoaded()) {
    Log::Info("[Admob] Native ads is not ready!");
    return false;
  }
  // Ties one scene object to the ad. A missing or refused object is at most logged: the others are
  // still tried and Show answers true.
  const auto enrol = [&](const Ref<SceneObject>& object, std::string_view success, std::string_view failure) {
    if (object && (*nativeAdObj)->registerObject(object->Id())) return Log::Info("{}", success);
    if (!failure.empty()) Log::Error("{}", failure);
  };
  enrol(content.buttonAction, "Register buttonAction success!", "Register buttonAction fail!");
  enrol(content.imageAd, "Register imageAd success!", "");
  enrol(content.iconMain, "Register icon success!", "Register icon fail!");
  enrol(content.logoAdChoice, "Register logo adchoice success!", "Register logo adchoice fail!");
  enrol(content.labelTitle, "Register title success!", "Register title fail!");
  enrol(content.labelBody, "Register labelDescription success!", "Register labelDescription fail!");
  return true;
}

void PanelNativeAd::Describe(Fields& fields) {
  fields.Required("adObjectsPrefab", adObjectsPrefab);
  fields.Required("panelLoading", panelLoading);
}

void PanelNativeAd::OnEnable() {
  // A new panel is made on each enable and destroyed on disable, so content has to be taken anew
  // from the new instance.
  panelMain = Instantiate(adObjectsPrefab, {.parent = Object(), .position = Vec2{}});
  content = panelMain->GetComponent<NativeAdAssetPrefab>()->content;
  Log::Info("[Native Ads] Init Panel");
  SetActivePanelMain(false);
}

void PanelNativeAd::OnDisable() {
  if (panelMain) panelMain->Destroy();
}

// Keeps the two panels opposite: the loading one shows whenever the main one is hidden.
void PanelNativeAd::SetActivePanelMain(bool isActive) {
  panelMain->SetActive(isActive);
  panelLoading->SetActive(!isActive);
}

void PanelNativeAdUGUI::HandleAdAssets(const NativeAdAssets& data) {
  // Checked before anything is changed, so an ad without pictures leaves the panel as it was. It
  // also guarantees the first picture that front() reads below; further pictures are not used.
  if (data.imageAds.empty()) return Log::Info("[Native Ads] HandleAdAssets - Ad asset is null!");
  content.iconMain->GetComponent<Image>()->sprite = data.iconMain;
  content.logoAdChoice->GetComponent<Image>()->sprite = data.iconAdChoice;
  content.imageAd->GetComponent<Image>()->sprite = data.imageAds.front();
  content.labelTitle->GetComponent<Text>()->text = data.textTitle;
  content.labelBody->GetComponent<Text>()->text = data.textBody;
  content.labelAction->GetComponent<Text>()->text = data.textAction;
}
