#pragma once

#include "game/player/equipment/grenade_upgraders.h"
#include "game/player/equipment/hero_upgraders.h"
#include "game/player/equipment/weapon_upgraders.h"

// What the hero is to take into a level, by name.
struct Loadout {
  void Describe(Fields& fields);

  std::vector<WEAPON_TYPE> guns;
  std::vector<ITEM_TYPE> grenades;
  std::vector<ATTRIBUTE_TYPE> attributes;
  std::vector<BONUS_ATTRIBUTE_TYPE> powerUps;
  std::vector<BONUS_ATTRIBUTE_TYPE> visionItems;
};

// Builds the loadout from the scene's upgraders, owned or not, and lists their records for the screens. It looks the
// upgraders up when asked, so it is ready from its creation.
//
// A negative level is the item's current one. Whatever has no upgrader or template is built as an empty entry.
class PlayerEquipmentsManager : public Component {
 public:
  template <class T>
  using Records = std::vector<std::shared_ptr<T>>;
  using Objects = std::vector<Ref<SceneObject>>;
  static constexpr int kCurrentLevel = -1;

  void Describe(Fields& fields) override;

  // Replaces all that the PlayerEquipmentContainer holds. The guns and grenades are left inactive.
  void BuildLoadout(const Loadout& loadout) const;

  // Inactive.
  Objects BuildWeapons(const std::vector<WEAPON_TYPE>& types) const;
  Objects BuildItems(const std::vector<ITEM_TYPE>& types) const;
  Records<BaseAttributeInfor> BuildAttributes(const std::vector<ATTRIBUTE_TYPE>& types) const;
  Records<BaseBonusAttributeInfor> BuildBonusAttributes(const std::vector<BONUS_ATTRIBUTE_TYPE>& types) const;
  Records<BaseItemVisionInformation> BuildItemVisions(const std::vector<BONUS_ATTRIBUTE_TYPE>& types) const;

  Ref<SceneObject> BuildWeapon(WEAPON_TYPE type, int level) const;
  Ref<SceneObject> BuildItem(ITEM_TYPE type, int level = kCurrentLevel) const;
  Ref<SceneObject> BuildNormalGrenade(int level) const { return BuildItem(ITEM_TYPE::NORMAL_GRENADE, level); }
  Ref<SceneObject> BuildFireGrenade(int level) const { return BuildItem(ITEM_TYPE::FIRE_GRENADE, level); }
  Ref<SceneObject> BuildIceGrenade(int level) const { return BuildItem(ITEM_TYPE::ICE_GRENADE, level); }
  std::shared_ptr<BaseAttributeInfor> BuildHealth(int level) const {
    return BuildAttribute(ATTRIBUTE_TYPE::HEALTH, level);
  }
  std::shared_ptr<BaseAttributeInfor> BuildShield(int level) const {
    return BuildAttribute(ATTRIBUTE_TYPE::SHIELD, level);
  }
  std::shared_ptr<BaseBonusAttributeInfor> BuildBonusAttribute(BONUS_ATTRIBUTE_TYPE type, int level) const;
  std::shared_ptr<BaseItemVisionInformation> BuildVision(BONUS_ATTRIBUTE_TYPE type, int level) const;

  Ref<BaseWeaponUpgrader> GetWeaponUpgrader(WEAPON_TYPE type) const;
  Ref<BaseItemUpgrader> GetItemUpgrader(ITEM_TYPE type) const;
  // By type.
  Records<BaseWeaponInfor> GetWeaponInforList() const;
  // Normal, fire, ice.
  Records<BaseItemInfor> GetItemInforList() const;
  // The power-ups by type, then the vision items.
  Records<BaseBonusAttributeInfor> GetBonusAttributeList() const;

 private:
  void OnCreate() override;
  void OnSceneLoaded(const std::string& sceneName);
  std::shared_ptr<BaseAttributeInfor> BuildAttribute(ATTRIBUTE_TYPE type, int level) const;
  const Template& GrenadeTemplate(ITEM_TYPE type) const;

  Template normalGrenadePrefab;
  Template fireGrenadePrefab;
  Template iceGrenadePrefab;
};

// Arms the hero in a scene that no equip screen leads to, before anything there starts. It unlocks nothing.
class FixedLoadout : public Component {
 public:
  void Describe(Fields& fields) override { loadout.Describe(fields); }

 private:
  void OnCreate() override { FindFirst<PlayerEquipmentsManager>()->BuildLoadout(loadout); }

  Loadout loadout;
};
