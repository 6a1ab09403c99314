#pragma once

#include "game/ui/equip/shop_screen.h"

// A shop and nothing more: guns and grenades are bought here, but not equipped.
class ShopMenu : public ScreenOf<ShopMenu, ShopScreen> {
 public:
  static void Show() { Open(); }
  static void Hide() { Close(); }

 private:
  Referrers BankReferrers() const override {
    return {"shop_menu_topbar_gold", "shop_menu_topbar_ruby", "shop_menu_go_bank"};
  }
  void ShowWeaponDetail(int position) override;
  void ShowOffer(UpgradeDialogBuilder offer, const DisplaySprites& pictures, int level, Delegate<> buy) override;
};
