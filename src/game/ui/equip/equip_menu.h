#pragma once

#include "game/ui/equip/equip_widgets.h"
#include "game/ui/equip/shop_screen.h"

class Animator;
class FirstTimePurchasePanel;
struct Loadout;

// Where the player buys, upgrades and picks his equipment, and from where he starts a level. Only guns are picked:
// every grenade and power-up that he owns goes with him.
class EquipMenu : public ScreenOf<EquipMenu, ShopScreen> {
 public:
  // Without a start button.
  static void ShowShop();
  // With no level to start.
  static void ShowEquip();
  // Does nothing for a stage or level below 1, which is what is selected before any has been played.
  static void ShowEquip(int stage, int level);
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnMenuBecameVisible() override;
  void OnBackPressed() override;

  void OnStartGame();
  void OnClickButtonFreeRuby();

  Ref<Button> buttonStartGame;
  bool isShop = false;

 private:
  using Slots = std::vector<Ref<EquipSlot>>;

  static void OpenAs(bool asShop, int stage = -1, int level = -1);

  void OnStart() override;
  void ShowShopMenu();
  void ShowEquipMenu();
  void SetUpSlots(const Slots& slots, Ref<EquipTab> tab, Delegate<int> select);

  Referrers BankReferrers() const override {
    return {"equip_menu_topbar_gold", "equip_menu_topbar_ruby", "equip_menu_go_bank"};
  }
  void ShowWeaponDetail(int position) override;
  void ShowOffer(UpgradeDialogBuilder offer, const DisplaySprites& pictures, int level, Delegate<> buy) override;
  void OnWeaponBought(int position, bool isUpgrade) override;
  void OnItemBought(int position, bool isUpgrade) override;

  bool IsEquiped(WEAPON_TYPE type) const;
  void EquipStoredWeapons();
  void OnEquipWeaponHandler(int position);
  void EquipWeapon(int position);
  void AnnounceEquipChange(int position);

  // Each puts an item that is owned into the first empty slot of its row.
  void EquipItemHandler(int position);
  void EquipPowerUpHandler(int position);

  void OnShopPowerUpSelectedHandler(int position);
  void OnUpgradePowerUpButtonHandler(int position);
  void UpgradePowerUp(int position);
  void EquipPlayerPowerUp();

  Loadout ChosenLoadout() const;

  // Guns, grenades, power-ups.
  std::vector<Ref<EquipTab>> equipTabs;
  Slots weaponSlots;
  Slots explosionSlots;
  Slots powerUpSlots;
  Ref<ListShopPowerUpController> powerUpListPanel;
  Ref<PowerUpShopDetail> powerUpDetailPanel;
  Ref<SceneObject> levelNoti;
  // Takes the badge's place, and says why the start button leads nowhere.
  Ref<Animator> noLevelNoti;
  Ref<FirstTimePurchasePanel> firstTimePurchasePanel;
  Ref<Text> playerHealthLevel;
  Ref<Text> playerShieldLevel;

  // Both in the order in which they were equipped.
  std::vector<WEAPON_TYPE> selectedWeaponList;
  std::vector<std::shared_ptr<BaseBonusAttributeInfor>> equipedPowerUpInforList;
  int stage = -1;
  int level = -1;
  bool isLeaving = false;
};
