/*
 * Passes the native ad units of the remote settings to the phone's native ad service and forwards
 * requests to show or hide one. On start the two groups are stored and their units loaded, and
 * only then are the text colours set. A later show looks its unit up by name in the stored groups,
 * so it depends on the preloading having run. On a phone without the service, a show answers
 * false.
 */
#include "game/services/native/native_ad_controller.h"

#include "game/core/helpers/text.h"
#include "game/core/remote/remote_settings_manager.h"
#include "game/services/ads/ad_support.h"

namespace {

constexpr char TAG[] = "QRV-NativeAds";

std::string ColorCode(Color color) {
  // Clamped first so that each channel fits two hex digits; alpha is dropped. Red 1, green 0.2 and
  // blue 0 give #FF3300.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void LoadGroup(const std::string& heading, const NativeAdUnitGroup& group, NativeAdNetworks type) {
  HLog::D(TAG, heading);
  for (const auto& [name, id] : group) {
    HLog::D(TAG, "Load placement: " + name);
    // An empty id switches off this placement alone; the loop goes on with the rest.
    if (id.empty()) {
      HLog::D(TAG, "Native ads id is null, disabled!");
    } else if (Phone().nativeAds) {
      Phone().nativeAds->LoadNativeAds(id, static_cast<int>(type), name);
    }
  }
}

}  // namespace

void NativeAdController::Describe(Fields& fields) {
  fields.Optional("colorCodeTitle", colorCodeTitle);
  fields.Optional("colorCodeBody", colorCodeBody);
}

void NativeAdController::OnStart() {
  const auto remote = RemoteSettingsManager::Instance();
  const AdNetworkSetting setting = remote ? remote->adNetworkSetting : AdNetworkSetting();
  // Runs before the service check, so the ids are kept even on a phone without native ads.
  PreLoadNativeAds(setting.FacebookNatives, setting.AdmobNatives);
  if (!Phone().nativeAds) return HLog::E(TAG, "Java Obj is null");
  Phone().nativeAds->SetColorCodeTitle(ColorCode(colorCodeTitle));
  Phone().nativeAds->SetColorCodeBody(ColorCode(colorCodeBody));
}

void NativeAdController::PreLoadNativeAds(const NativeAdUnitGroup& facebook, const NativeAdUnitGroup& admob) {
  // Sets the flag and tests its old value in one step. If another caller comes before OnStart, its
  // groups are the ones kept.
  if (std::exchange(isLoaded, true)) return;
  facebookNatives = facebook;
  admobNatives = admob;
  LoadGroup("Load Facebook natives", facebookNatives, NativeAdNetworks::Facebook);
  LoadGroup("Load Admob natives", admobNatives, NativeAdNetworks::Admob);
}

bool NativeAdController::ShowPanelNativeAd(const std::string& unitName, NativeAdNetworks type, float positionX,
                                           float positionY, float scaleValue) {
  if (!Phone().nativeAds) return false;
  HLog::D(TAG, "Show: " + unitName);
  return Phone().nativeAds->ShowNativeAds(GetAdUnitIdByName(unitName, type), positionX, positionY, scaleValue,
                                          static_cast<int>(type));
}

void NativeAdController::HidePanelNativeAd() {
  if (Phone().nativeAds) Phone().nativeAds->HideNativeAds();
}

std::string NativeAdController::GetAdUnitIdByName(const std::string& name, NativeAdNetworks type) const {
  // Anything but Admob is looked up among the Facebook units. An unknown name takes the group's
  // "default" entry if there is one.
  const NativeAdUnitGroup& group = type == NativeAdNetworks::Admob ? admobNatives : facebookNatives;
  if (group.contains(name)) return group.at(name);
  HLog::E(TAG, "Key not found with name, return default: " + name);
  return group.contains("default") ? group.at("default") : "";
}
