/*
 * Registers the component types of the equip and shop screens, from the menus through slots, tabs
 * and list controllers to the detail panels.
 */
#include "game/ui/equip/equip_menu.h"
#include "game/ui/equip/shop_menu.h"

void RegisterEquipScreenComponents() {
  RegisterComponents<EquipMenu, ShopMenu, EquipSlot, EquipTab, GearPicture, FloatingEquipPanel>();
  RegisterComponents<ListWeaponItem, ListShopWeaponController, ListShopItemController, ListShopPowerUpController,
                     ListEquipWeaponController>();
  RegisterComponents<WeaponShopDetail, ItemShopDetail, PowerUpShopDetail, WeaponSpecialSkillItem,
                     WeaponSpecialSkillPanel>();
}
