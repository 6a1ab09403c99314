#pragma once

#include "engine/prelude.h"
#include "game/services/placements/ad_placement.h"

class Button;
class TextInput;

// A screen with a button for everything that the ad manager does.
class AdTestSample : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  Routine LogSoon();
  void SwitchNetwork();
  void SwitchNativeNetwork();
  void ForceCrash();

  Ref<Button> buttonShowBanner, buttonHideBanner, buttonShowInter, buttonShowReward, buttonShowNative, buttonHideNative;
  Ref<TextInput> nativeInputField;
  bool isSwitch = false;
};

// Shows the native unit "splash".
class UISample : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("isShowSplashAds", isShowSplashAds); }

 private:
  void OnStart() override;

  bool isShowSplashAds = false;
};

// Lets a button go to a scene without the curtain.
class NativeSampleScene : public Component {
 public:
  void Describe(Fields& fields) override { fields.Method("GoScene", &NativeSampleScene::GoScene); }

 private:
  void GoScene(const std::string& sceneName);
};

// Lets buttons try the placement layer's test network, which lies among its children.
class TestNetworkSample : public Component {
 public:
  void Describe(Fields& fields) override { fields.Method("Show", &TestNetworkSample::Show); }

 private:
  void Show(ZXAds::AdPlacement placement);
};
