#pragma once

#include "game/player/equipment/grenade_upgraders.h"
#include "game/player/equipment/hero_upgraders.h"
#include "game/player/equipment/weapon_upgraders.h"

// Sells the items whose upgraders lie at or below its object, and gives the starter kit away when it starts.
//
// A request pays the price on the record that it is given, and is answered before it returns: with the item's new
// record when it succeeded, and otherwise with none, and with nothing changed.
class EquipmentsStore : public Component {
 public:
  template <class T>
  using Listener = Delegate<const Response&, std::shared_ptr<T>>;

  void UnlockWeapon(const BaseWeaponInfor& weaponInfor, const Listener<BaseWeaponInfor>& listener = {});
  void UpgradeWeapon(const BaseWeaponInfor& weaponInfor, const Listener<BaseWeaponInfor>& listener = {});
  void UnlockItem(const BaseItemInfor& itemInfor, const Listener<BaseItemInfor>& listener = {});
  void UpgradeItem(const BaseItemInfor& itemInfor, const Listener<BaseItemInfor>& listener = {});
  // A power-up or a vision item.
  void UnlockBonusAttribute(const BaseBonusAttributeInfor& itemInfor,
                            const Listener<BaseBonusAttributeInfor>& listener = {});

  Ref<BaseWeaponUpgrader> GetWeaponUpgraderWithType(WEAPON_TYPE type) const;
  Ref<BaseItemUpgrader> GetItemUpgraderWithType(ITEM_TYPE type) const;
  Ref<BaseAttributeUpgrader> GetAttributeUpgraderWithType(ATTRIBUTE_TYPE type) const;
  Ref<BaseBonusAttributeUpgrader> GetBonusAttributeUpgraderWithType(BONUS_ATTRIBUTE_TYPE type) const;
  Ref<BaseItemVisionUpgrader> GetVisionUpgraderWithType(BONUS_ATTRIBUTE_TYPE type) const;
  std::vector<std::shared_ptr<BaseWeaponInfor>> GetWeaponList() const;

 private:
  void OnStart() override;

  std::vector<Ref<BaseWeaponUpgrader>> baseWeaponUpgraders;
  std::vector<Ref<BaseItemUpgrader>> baseItemUpgraders;
  std::vector<Ref<BaseAttributeUpgrader>> baseAttributeUpgraders;
  std::vector<Ref<BaseBonusAttributeUpgrader>> baseBonusAttributeUpgraders;
  std::vector<Ref<BaseItemVisionUpgrader>> baseItemVisionUpgraders;
};
