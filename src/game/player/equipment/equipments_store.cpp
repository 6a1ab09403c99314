/*
 * Sells unlocks and upgrades for the player's equipment. At start the store collects the upgraders
 * below it, one list for each family, and the getters search those lists by type. Each request
 * looks up its upgrader and goes through Sell, which checks ownership, takes the coins, changes
 * the item and answers the listener, in that order.
 */
#include "game/player/equipment/equipments_store.h"

#include "game/core/player_prefs_manager.h"

namespace {

enum class Purchase { Unlock, Upgrade };

// Returns whether it was paid for.
template <class Family, class T>
bool Sell(Purchase purchase, Ref<Family> upgrader, const T& infor, const EquipmentsStore::Listener<T>& listener) {
  const bool isUpgrade = purchase == Purchase::Upgrade;
  // Starts as a failure, so a missing upgrader, the wrong ownership or a maxed item is answered
  // without touching the coins. Only the last of these gets a message here.
  Response response{MoneySystem::STATUS_FAILED};
  // Only what is owned can be upgraded, and only what is not can be unlocked.
  if (upgrader && upgrader->IsUnlock() == isUpgrade) {
    if (isUpgrade && !upgrader->CanUpgrade()) {
      response.message = "MAX LEVEL";
    } else {
      // The answer is written into a local variable and read right after the call, so it has to
      // arrive before WithdrawZxCoin returns.
      MoneySystem::Instance().WithdrawZxCoin(isUpgrade ? infor.cost : infor.costToUnlock,
                                             [&](const Response& answer) { response = answer; });
    }
  }
  const bool isPaid = response.status == MoneySystem::STATUS_SUCCESS;
  // The item changes before the listener is called, so that the record handed over is already that
  // of the new level or state.
  if (isPaid) isUpgrade ? upgrader->Upgrade() : upgrader->Unlock();
  listener(response, isPaid ? upgrader->GetCurrentInfor() : nullptr);
  return isPaid;
}

}  // namespace

void EquipmentsStore::OnStart() {
  // The lists are filled only here, so before the start there is nothing for the getters or a sale
  // to find.
  baseWeaponUpgraders = Object().GetComponentsInChildren<BaseWeaponUpgrader>();
  baseItemUpgraders = Object().GetComponentsInChildren<BaseItemUpgrader>();
  baseAttributeUpgraders = Object().GetComponentsInChildren<BaseAttributeUpgrader>();
  baseBonusAttributeUpgraders = Object().GetComponentsInChildren<BaseBonusAttributeUpgrader>();
  baseItemVisionUpgraders = Object().GetComponentsInChildren<BaseItemVisionUpgrader>();

  // The flashlight may be set up as a power-up or as a vision item. The power-up wins if both
  // exist.
  const Ref<Upgrader> flashLight = GetBonusAttributeUpgraderWithType(BONUS_ATTRIBUTE_TYPE::FLASH_LIGHT);
  const Ref<Upgrader> starterKit[] = {
      GetWeaponUpgraderWithType(WEAPON_TYPE::M4A1),
      GetItemUpgraderWithType(ITEM_TYPE::NORMAL_GRENADE),
      GetAttributeUpgraderWithType(ATTRIBUTE_TYPE::HEALTH),
      GetBonusAttributeUpgraderWithType(BONUS_ATTRIBUTE_TYPE::BARRIER_DEFAULT),
      flashLight ? flashLight : GetVisionUpgraderWithType(BONUS_ATTRIBUTE_TYPE::FLASH_LIGHT),
  };
  // Unlocks directly, without Sell, so no coins are taken and no listener is called. This happens
  // at every start, and an upgrader that is absent is skipped.
  for (const Ref<Upgrader>& item : starterKit) {
    if (item) item->Unlock();
  }
}

void EquipmentsStore::UnlockWeapon(const BaseWeaponInfor& weaponInfor, const Listener<BaseWeaponInfor>& listener) {
  // The flag is set only by a paid unlock; the starter weapon does not set it.
  if (Sell(Purchase::Unlock, GetWeaponUpgraderWithType(weaponInfor.type), weaponInfor, listener)) {
    PlayerPrefsManager::SetInt("UNLOCK_MORE_WEAPON", 1);
  }
}

void EquipmentsStore::UpgradeWeapon(const BaseWeaponInfor& weaponInfor, const Listener<BaseWeaponInfor>& listener) {
  Sell(Purchase::Upgrade, GetWeaponUpgraderWithType(weaponInfor.type), weaponInfor, listener);
}

void EquipmentsStore::UnlockItem(const BaseItemInfor& itemInfor, const Listener<BaseItemInfor>& listener) {
  Sell(Purchase::Unlock, GetItemUpgraderWithType(itemInfor.type), itemInfor, listener);
}

void EquipmentsStore::UpgradeItem(const BaseItemInfor& itemInfor, const Listener<BaseItemInfor>& listener) {
  Sell(Purchase::Upgrade, GetItemUpgraderWithType(itemInfor.type), itemInfor, listener);
}

void EquipmentsStore::UnlockBonusAttribute(const BaseBonusAttributeInfor& itemInfor,
                                           const Listener<BaseBonusAttributeInfor>& listener) {
  // Both families use the same type enum, so the power-ups are asked first and the vision items
  // only if none matches. If neither has the type, Sell gets a null upgrader and answers with a
  // failure.
  if (const auto powerUp = GetBonusAttributeUpgraderWithType(itemInfor.type)) {
    Sell(Purchase::Unlock, powerUp, itemInfor, listener);
  } else {
    Sell(Purchase::Unlock, GetVisionUpgraderWithType(itemInfor.type), itemInfor, listener);
  }
}

Ref<BaseWeaponUpgrader> EquipmentsStore::GetWeaponUpgraderWithType(WEAPON_TYPE type) const {
  return UpgraderWithType(baseWeaponUpgraders, type);
}

Ref<BaseItemUpgrader> EquipmentsStore::GetItemUpgraderWithType(ITEM_TYPE type) const {
  return UpgraderWithType(baseItemUpgraders, type);
}

Ref<BaseAttributeUpgrader> EquipmentsStore::GetAttributeUpgraderWithType(ATTRIBUTE_TYPE type) const {
  return UpgraderWithType(baseAttributeUpgraders, type);
}

Ref<BaseBonusAttributeUpgrader> EquipmentsStore::GetBonusAttributeUpgraderWithType(BONUS_ATTRIBUTE_TYPE type) const {
  return UpgraderWithType(baseBonusAttributeUpgraders, type);
}

Ref<BaseItemVisionUpgrader> EquipmentsStore::GetVisionUpgraderWithType(BONUS_ATTRIBUTE_TYPE type) const {
  return UpgraderWithType(baseItemVisionUpgraders, type);
}

std::vector<std::shared_ptr<BaseWeaponInfor>> EquipmentsStore::GetWeaponList() const {
  return CurrentRecords(baseWeaponUpgraders);
}
