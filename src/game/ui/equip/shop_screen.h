#pragma once

#include "game/ui/equip/shop_details.h"
#include "game/ui/equip/shop_lists.h"
#include "game/ui/framework/menu.h"
#include "game/ui/widgets/top_bar_menu.h"

class EquipmentsStore;
class PlayerEquipmentsManager;
struct UpgradeDialogBuilder;

// What the equip screen and the plain shop share: a page of guns and a page of grenades, and the way from an item's
// button through the upgrade dialog to the store. An item is named by its position in its grid.
class ShopScreen : public Menu {
 public:
  void Describe(Fields& fields) override;

  void OnGoldButtonClick();
  void OnRubyButtonClick();

  Ref<ListShopWeaponController> weaponListPanel;
  Ref<WeaponShopDetail> weaponDetailPanel;

 protected:
  // What the bank is told of each way into it.
  struct Referrers {
    const char* gold;
    const char* ruby;
    const char* shortOfMoney;
  };

  void OnStart() override;
  virtual Referrers BankReferrers() const = 0;
  void OnShopWeaponSelectedHandler(int position);
  void OnShopItemSelectedHandler(int position);
  virtual void ShowWeaponDetail(int position) = 0;

  // `buy` asks the store.
  virtual void ShowOffer(UpgradeDialogBuilder offer, const DisplaySprites& pictures, int level, Delegate<> buy) = 0;
  // The grid and the detail panel show the new record by now.
  virtual void OnWeaponBought(int, bool /*isUpgrade*/) {}
  virtual void OnItemBought(int, bool /*isUpgrade*/) {}

  // Takes in the store's answer, and says whether there is a new record in the grid. A refusal offers the bank.
  template <class T>
  bool Settle(const Response& response, std::shared_ptr<T> bought, ListShopController<T>& grid, int position) {
    if (!Accept(response) || !bought) return false;
    grid.records.at(position) = std::move(bought);
    grid.onSelected(position);
    return true;
  }

  // Lists the records and selects the first.
  template <class T>
  static void Stock(ListShopController<T>& grid, std::vector<std::shared_ptr<T>> records, Delegate<int> onSelected) {
    grid.records = std::move(records);
    grid.onSelected = std::move(onSelected);
    grid.Show();
    grid.onSelected(0);
  }

  Ref<TopBarMenu> topBarMenu;
  Ref<ListShopItemController> itemListPanel;
  Ref<ItemShopDetail> itemDetailPanel;
  Ref<EquipmentsStore> equipmentsStore;
  Ref<PlayerEquipmentsManager> playerEquipmentsManager;

 private:
  void OnUpgradeWeaponButtonHander(int position);
  void OnUpgradeItemButtonHandler(int position);
  void UpgradeWeapon(int position);
  void UpgradeItem(int position);
  bool Accept(const Response& response);
  void OnClickedPopupOK();
};
