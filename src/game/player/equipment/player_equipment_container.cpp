/*
 * Holds the built loadout as child objects and lists of records, and empties both together.
 */
#include "game/player/equipment/player_equipment_container.h"

void PlayerEquipmentContainer::Describe(Fields& fields) {
  fields.State("activeGuns", activeGuns);
  fields.State("activeItems", activeItems);
}

Ref<SceneObject> PlayerEquipmentContainer::Add(const Template& original) {
  return Instantiate(original, {.parent = Object(), .position = Vec2(-100)});
}

void PlayerEquipmentContainer::Clear() {
  // Destroyed at once, because BuildLoadout adds the new objects to the same parent right after
  // clearing.
  for (const Ref<SceneObject>& built : Object().Children()) built->DestroyNow();
  activeGuns.clear();
  activeItems.clear();
  attributeInfors.clear();
  bonusAttributeInfors.clear();
  baseItemVisionInfors.clear();
}
