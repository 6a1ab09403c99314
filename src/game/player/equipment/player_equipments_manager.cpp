/*
 * Turns the types named in a Loadout into built objects and filled records, and hands them to the
 * PlayerEquipmentContainer. Each request finds the upgrader of the wanted type and asks it for a
 * record at a level; for a gun or grenade, a template is also copied into the container and given
 * the record's values. No record is kept here between calls, so each result follows the levels
 * saved at that moment. The container must exist before a loadout or a grenade is built.
 */
#include "game/player/equipment/player_equipments_manager.h"

#include "engine/scene/scenes.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/grenades/base_grenade.h"

namespace {

constexpr char kFirstScene[] = "Splash";

// Looks the upgrader up by type and passes the level on, where a negative one becomes the current
// level. Null when no upgrader has that type.
template <class Family>
typename Family::Record RecordOf(typename Family::ItemType type, int level) {
  const Ref<Family> upgrader = UpgraderWithType(FindAll<Family>(), type);
  return upgrader ? upgrader->GetInforOrCurrent(level) : nullptr;
}

// The sort follows the order of the enum's values, and being stable it keeps upgraders of the same
// type in the order in which they were found.
template <class Family>
std::vector<typename Family::Record> RecordsByType() {
  auto records = CurrentRecords(FindAll<Family>());
  std::ranges::stable_sort(records, {}, [](const auto& record) { return record->type; });
  return records;
}

// Takes the builder of a single item as a member pointer, so objects and records share one loop.
// An empty result is pushed as well: if the second of three types has no upgrader, the list is
// built, empty, built, and each index still matches `types`.
template <class Type, class Built>
std::vector<Built> BuildEach(const PlayerEquipmentsManager& manager,
                             Built (PlayerEquipmentsManager::*build)(Type, int) const, const std::vector<Type>& types) {
  std::vector<Built> built;
  for (const Type type : types) built.push_back((manager.*build)(type, PlayerEquipmentsManager::kCurrentLevel));
  return built;
}

PlayerEquipmentsManager::Objects Deactivated(PlayerEquipmentsManager::Objects objects) {
  for (const Ref<SceneObject>& object : objects) {
    // An empty entry is passed over but stays in the list, so the positions do not shift.
    if (object) object->SetActive(false);
  }
  return objects;
}

}  // namespace

void Loadout::Describe(Fields& fields) {
  fields.Required("guns", guns);
  fields.Optional("grenades", grenades);
  fields.Optional("attributes", attributes);
  fields.Optional("powerUps", powerUps);
  fields.Optional("visionItems", visionItems);
}

void PlayerEquipmentsManager::Describe(Fields& fields) {
  fields.Optional("normalGrenadePrefab", normalGrenadePrefab);
  fields.Optional("fireGrenadePrefab", fireGrenadePrefab);
  fields.Optional("iceGrenadePrefab", iceGrenadePrefab);
}

void PlayerEquipmentsManager::OnCreate() { Scenes::Loaded().Add(this, &PlayerEquipmentsManager::OnSceneLoaded); }

void PlayerEquipmentsManager::OnSceneLoaded(const std::string& sceneName) {
  // Loading any other scene leaves the children alone.
  if (sceneName != kFirstScene) return;
  for (const Ref<SceneObject>& child : Object().Children()) child->Destroy();
}

void PlayerEquipmentsManager::BuildLoadout(const Loadout& loadout) const {
  PlayerEquipmentContainer& container = *PlayerEquipmentContainer::Instance();
  // Has to come before the building: new guns and grenades become children of the container as
  // they are made, and a later Clear would destroy them.
  container.Clear();
  container.activeGuns = BuildWeapons(loadout.guns);
  // BuildItems returns its grenades without deactivating them, unlike BuildWeapons, so that is
  // done here.
  container.activeItems = Deactivated(BuildItems(loadout.grenades));
  container.attributeInfors = BuildAttributes(loadout.attributes);
  container.bonusAttributeInfors = BuildBonusAttributes(loadout.powerUps);
  container.baseItemVisionInfors = BuildItemVisions(loadout.visionItems);
}

auto PlayerEquipmentsManager::BuildWeapons(const std::vector<WEAPON_TYPE>& types) const -> Objects {
  return Deactivated(BuildEach(*this, &PlayerEquipmentsManager::BuildWeapon, types));
}

auto PlayerEquipmentsManager::BuildItems(const std::vector<ITEM_TYPE>& types) const -> Objects {
  return BuildEach(*this, &PlayerEquipmentsManager::BuildItem, types);
}

auto PlayerEquipmentsManager::BuildAttributes(const std::vector<ATTRIBUTE_TYPE>& types) const
    -> Records<BaseAttributeInfor> {
  return BuildEach(*this, &PlayerEquipmentsManager::BuildAttribute, types);
}

PlayerEquipmentsManager::Records<BaseBonusAttributeInfor> PlayerEquipmentsManager::BuildBonusAttributes(
    const std::vector<BONUS_ATTRIBUTE_TYPE>& types) const {
  return BuildEach(*this, &PlayerEquipmentsManager::BuildBonusAttribute, types);
}

PlayerEquipmentsManager::Records<BaseItemVisionInformation> PlayerEquipmentsManager::BuildItemVisions(
    const std::vector<BONUS_ATTRIBUTE_TYPE>& types) const {
  return BuildEach(*this, &PlayerEquipmentsManager::BuildVision, types);
}

Ref<SceneObject> PlayerEquipmentsManager::BuildWeapon(WEAPON_TYPE type, int level) const {
  const Ref<BaseWeaponUpgrader> upgrader = GetWeaponUpgrader(type);
  return upgrader ? upgrader->BuildWeaponObject(level) : nullptr;
}

Ref<SceneObject> PlayerEquipmentsManager::BuildItem(ITEM_TYPE type, int level) const {
  const auto infor = RecordOf<BaseItemUpgrader>(type, level);
  // Both conditions are checked before the copy is made, so a failed build leaves no stray object
  // in the container.
  if (!infor || !GrenadeTemplate(type)) return {};

  const Ref<SceneObject> object = PlayerEquipmentContainer::Instance()->Add(GrenadeTemplate(type));
  BaseGrenade& grenade = *object->GetComponent<BaseGrenade>();
  // The record's values replace those that the copy brought from its template, so a grenade's
  // strength comes from its upgrader and level.
  grenade.title = infor->title;
  grenade.damage = infor->damage;
  grenade.affectDuration = infor->duration;
  grenade.affectRate = infor->fireRate;
  grenade.radius = infor->radius;
  grenade.delay = infor->delay;
  grenade.displaySprites = infor->displaySprites;
  return object;
}

// Fire and ice are picked out by name, and every other type gets the normal grenade's template.
const Template& PlayerEquipmentsManager::GrenadeTemplate(ITEM_TYPE type) const {
  if (type == ITEM_TYPE::FIRE_GRENADE) return fireGrenadePrefab;
  return type == ITEM_TYPE::ICE_GRENADE ? iceGrenadePrefab : normalGrenadePrefab;
}

// The reload time has a level, but no value for the hero to carry.
std::shared_ptr<BaseAttributeInfor> PlayerEquipmentsManager::BuildAttribute(ATTRIBUTE_TYPE type, int level) const {
  return type == ATTRIBUTE_TYPE::RELOAD_TIME ? nullptr : RecordOf<BaseAttributeUpgrader>(type, level);
}

std::shared_ptr<BaseBonusAttributeInfor> PlayerEquipmentsManager::BuildBonusAttribute(BONUS_ATTRIBUTE_TYPE type,
                                                                                      int level) const {
  return RecordOf<BaseBonusAttributeUpgrader>(type, level);
}

std::shared_ptr<BaseItemVisionInformation> PlayerEquipmentsManager::BuildVision(BONUS_ATTRIBUTE_TYPE type,
                                                                                int level) const {
  return RecordOf<BaseItemVisionUpgrader>(type, level);
}

Ref<BaseWeaponUpgrader> PlayerEquipmentsManager::GetWeaponUpgrader(WEAPON_TYPE type) const {
  return UpgraderWithType(FindAll<BaseWeaponUpgrader>(), type);
}

Ref<BaseItemUpgrader> PlayerEquipmentsManager::GetItemUpgrader(ITEM_TYPE type) const {
  return UpgraderWithType(FindAll<BaseItemUpgrader>(), type);
}

auto PlayerEquipmentsManager::GetWeaponInforList() const -> Records<BaseWeaponInfor> {
  return RecordsByType<BaseWeaponUpgrader>();
}

auto PlayerEquipmentsManager::GetItemInforList() const -> Records<BaseItemInfor> {
  Records<BaseItemInfor> records;
  // The order is fixed by this list and not by the enum. A type without an upgrader is left out
  // instead of being pushed as null, so the result may have fewer than three records and an index
  // does not tell the type.
  for (const ITEM_TYPE type : {ITEM_TYPE::NORMAL_GRENADE, ITEM_TYPE::FIRE_GRENADE, ITEM_TYPE::ICE_GRENADE}) {
    if (const auto record = RecordOf<BaseItemUpgrader>(type, kCurrentLevel)) records.push_back(record);
  }
  return records;
}

auto PlayerEquipmentsManager::GetBonusAttributeList() const -> Records<BaseBonusAttributeInfor> {
  Records<BaseBonusAttributeInfor> records = RecordsByType<BaseBonusAttributeUpgrader>();
  // A vision record derives from the power-up record, so it fits the same list. It is added after
  // the sort and therefore stays behind the power-ups whatever its type.
  for (const auto& vision : CurrentRecords(FindAll<BaseItemVisionUpgrader>())) records.push_back(vision);
  return records;
}
