#pragma once

#include "game/ui/framework/menu.h"

class Button;
class Text;

// The gift of gold that greets the player once in every run, beside a native ad.
class PopupSplashAds : public DialogOf<PopupSplashAds> {
 public:
  static void Show() { Open(); }
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;

  Ref<Button> buttonClose;
  Ref<Text> labelCoin;
  int coinBonus = 5000;
};
