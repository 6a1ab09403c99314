/*
 * Runs the shop's two pages, from a tap on a cell to a finished purchase. A tap selects the cell
 * and fills the detail panel, whose button opens an offer comparing the item with its next level.
 * Accepting the offer asks the store to unlock or upgrade, and the answer goes through Settle,
 * which puts the new record in the grid and selects it again. Derived screens supply the detail
 * view, the offer's form and what follows a purchase. Positions, not records, are passed along
 * this path.
 */
#include "game/ui/equip/shop_screen.h"

#include "game/player/equipment/equipments_store.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/ui/equip/upgrade_offers.h"
#include "game/ui/menus/bank_menu.h"

namespace {

// The record one level above the current one, or null when there is no upgrader or the item is
// still locked.
template <class Family>
typename Family::Record NextRecord(Ref<Family> upgrader) {
  return upgrader && upgrader->IsUnlock() ? upgrader->GetInfor(upgrader->CurrentLevel() + 1) : nullptr;
}

}  // namespace

void ShopScreen::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("topBarMenu", topBarMenu);
  fields.Required("weaponListPanel", weaponListPanel);
  fields.Required("weaponDetailPanel", weaponDetailPanel);
  fields.Required("itemListPanel", itemListPanel);
  fields.Required("itemDetailPanel", itemDetailPanel);
}

void ShopScreen::OnStart() {
  equipmentsStore = FindFirst<EquipmentsStore>();
  playerEquipmentsManager = FindFirst<PlayerEquipmentsManager>();

  topBarMenu->BtnLeftAction = {this, &ShopScreen::OnBackPressed};
  topBarMenu->BtnGoldAction = {this, &ShopScreen::OnGoldButtonClick};
  topBarMenu->BtnRubyAction = {this, &ShopScreen::OnRubyButtonClick};
  weaponDetailPanel->onUpgradeButtonHandler = {this, &ShopScreen::OnUpgradeWeaponButtonHander};
  itemDetailPanel->onUpgradeButtonHandler = {this, &ShopScreen::OnUpgradeItemButtonHandler};
  // Stock ends by selecting position 0, which reads that record, so each list needs at least one.
  // The managers and panel handlers are set before it for the same reason: the selection already
  // runs through the derived screen.
  Stock(*weaponListPanel, playerEquipmentsManager->GetWeaponInforList(),
        {this, &ShopScreen::OnShopWeaponSelectedHandler});
  Stock(*itemListPanel, playerEquipmentsManager->GetItemInforList(), {this, &ShopScreen::OnShopItemSelectedHandler});
}

void ShopScreen::OnShopWeaponSelectedHandler(int position) {
  weaponListPanel->Select(position);
  ShowWeaponDetail(position);
}

void ShopScreen::OnShopItemSelectedHandler(int position) {
  itemListPanel->Select(position);
  itemDetailPanel->Show(position, itemListPanel->At(position));
}

void ShopScreen::OnUpgradeWeaponButtonHander(int position) {
  const BaseWeaponInfor& gun = weaponListPanel->At(position);
  const auto next = NextRecord(playerEquipmentsManager->GetWeaponUpgrader(gun.type));
  // A null next makes the offer show the gun's stats alone, without gains. The action keeps the
  // position and not the record, so UpgradeWeapon reads whatever the grid holds when it runs.
  ShowOffer(OfferFor(gun, next.get()), gun.displaySprites, gun.level,
            {this, [this, position] { UpgradeWeapon(position); }});
}

void ShopScreen::OnUpgradeItemButtonHandler(int position) {
  const BaseItemInfor& grenade = itemListPanel->At(position);
  const auto next = NextRecord(playerEquipmentsManager->GetItemUpgrader(grenade.type));
  ShowOffer(OfferFor(grenade, next.get()), grenade.displaySprites, grenade.level,
            {this, [this, position] { UpgradeItem(position); }});
}

void ShopScreen::UpgradeWeapon(int position) {
  // A copy, because Settle replaces the grid's record, and the lock state from before the purchase
  // is still needed afterwards to tell an upgrade from an unlocking.
  const BaseWeaponInfor gun = weaponListPanel->At(position);
  const auto answer = [&](const Response& response, std::shared_ptr<BaseWeaponInfor> bought) {
    // Settle also fails when the store reports success but gives no record; then nothing is
    // celebrated and OnWeaponBought is not called.
    if (!Settle(response, std::move(bought), *weaponListPanel, position)) return;
    weaponDetailPanel->UpgradeTime();
    OnWeaponBought(position, gun.isUnlock);
  };
  gun.isUnlock ? equipmentsStore->UpgradeWeapon(gun, answer) : equipmentsStore->UnlockWeapon(gun, answer);
}

void ShopScreen::UpgradeItem(int position) {
  // Copied for the same reason as the gun in UpgradeWeapon.
  const BaseItemInfor grenade = itemListPanel->At(position);
  const auto answer = [&](const Response& response, std::shared_ptr<BaseItemInfor> bought) {
    if (Settle(response, std::move(bought), *itemListPanel, position)) OnItemBought(position, grenade.isUnlock);
  };
  grenade.isUnlock ? equipmentsStore->UpgradeItem(grenade, answer) : equipmentsStore->UnlockItem(grenade, answer);
}

// Success closes the upgrade dialog. Any other status leaves the dialog alone and puts up the
// bank's invitation, whose OK leads to the bank under the shortOfMoney referrer.
bool ShopScreen::Accept(const Response& response) {
  if (response.status == MoneySystem::STATUS_SUCCESS) {
    UpgradeDialog::Hide();
    return true;
  }
  BankMenu::Invitation({this, &ShopScreen::OnClickedPopupOK}).Show();
  return false;
}

void ShopScreen::OnGoldButtonClick() { BankMenu::Show(BankReferrers().gold); }

void ShopScreen::OnRubyButtonClick() { BankMenu::Show(BankReferrers().ruby); }

void ShopScreen::OnClickedPopupOK() { BankMenu::Show(BankReferrers().shortOfMoney); }
