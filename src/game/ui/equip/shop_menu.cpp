#include "game/ui/equip/shop_menu.h"

#include "game/ui/framework/upgrade_dialog.h"

void ShopMenu::ShowWeaponDetail(int position) {
  weaponDetailPanel->Show(position, weaponListPanel->At(position), false, true);
}

// A plainer offer than the equip screen's, and one that closes whatever the store says.
void ShopMenu::ShowOffer(UpgradeDialogBuilder offer, const DisplaySprites& pictures, int level, Delegate<> buy) {
  offer.SetWeaponIcon(pictures.equipSprite);
  if (level == 0) offer.SetWeaponLevel(0.1f);
  for (UpgradeDialogBuilder::Power& power : offer.powers) power.delta.clear();
  offer.SetOnPositiveButtonClick([buy] {
    UpgradeDialog::Hide();
    buy();
  });
  offer.Show();
}
