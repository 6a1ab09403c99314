#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/services/native/native_ad_assets.h"
#include "platform/services/ad_sdks.h"

// Native ads laid out by the game itself, rather than by the device.

// The objects of a layout that show each piece of an ad.
struct NativeAdObjects {
  void Describe(Fields& fields);

  Ref<SceneObject> logoAdChoice, imageAd, iconMain, labelTitle, labelBody, labelAction, buttonAction;
};

// Marks the root of such a layout.
class NativeAdAssetPrefab : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("content", content); }

  NativeAdObjects content;
};

class BaseNativeAdUnit {
 public:
  virtual ~BaseNativeAdUnit() = default;
  virtual void Load(const std::string& id) = 0;
  virtual bool Show(const NativeAdObjects& content) = 0;
};

// Announces the assets of each ad that it loads with OnNativeAdLoaded.
class GoogleNativeAdUnit : public BaseNativeAdUnit {
 public:
  void Load(const std::string& adId) override;
  bool Show(const NativeAdObjects& content) override;
  bool IsLoaded() const { return nativeAdObj->has_value(); }
  std::optional<NativeAdAssets> GetHandledAdAssets() const;

 private:
  // Shared, so that a reply can tell whether the unit is still there.
  std::shared_ptr<std::optional<platform::NativeAd>> nativeAdObj =
      std::make_shared<std::optional<platform::NativeAd>>();
};

// Holds a fresh layout while enabled, and shows its loading state until SetActivePanelMain says otherwise.
class PanelNativeAd : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void HandleAdAssets(const NativeAdAssets& data) = 0;
  void SetActivePanelMain(bool isActive);
  // It has no unit of its own.
  bool Show() { return false; }
  void Load() {}

 protected:
  NativeAdObjects content;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Template adObjectsPrefab;
  Ref<SceneObject> panelLoading, panelMain;
};

class PanelNativeAdUGUI : public PanelNativeAd {
 public:
  void HandleAdAssets(const NativeAdAssets& data) override;
};
