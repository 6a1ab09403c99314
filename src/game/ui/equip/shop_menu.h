#pragma once

#include "game/ui/equip/shop_screen.h"

// A shop and nothing more: guns and grenades are bought here, but not equipped.
class ShopMenu : public ScreenOf<ShopMenu, ShopScreen> {
 public:
  static void Show() { Open(); }
  static void Hide() { Close(); }

 private:
  const char* ScreenName() const override { return "shop_menu"; }
  void ShowWeaponDetail(int position) override;
  void ShowOffer(UpgradeDialogBuilder offer, const DisplaySprites& pictures, int level, Delegate<> buy) override;
};
