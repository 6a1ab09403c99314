#pragma once

#include <memory>
#include <vector>

#include "game/core/singleton.h"
#include "game/player/equipment/item_records.h"

// Carries the loadout from the menu scene into the level. The built guns and grenades are its children until the level
// takes them. An entry that could not be built is empty, and keeps its place.
class PlayerEquipmentContainer : public SingletonBehaviour<PlayerEquipmentContainer> {
 public:
  void Describe(Fields& fields) override;

  // A copy of a gun or grenade, as its child and out of sight. It outlives the scene, so it is never a pooled one.
  Ref<SceneObject> Add(const Template& original);
  // Forgets the loadout and destroys what is left of its objects.
  void Clear();

  std::vector<Ref<SceneObject>> activeGuns;
  std::vector<Ref<SceneObject>> activeItems;
  std::vector<std::shared_ptr<BaseAttributeInfor>> attributeInfors;
  std::vector<std::shared_ptr<BaseBonusAttributeInfor>> bonusAttributeInfors;
  std::vector<std::shared_ptr<BaseItemVisionInformation>> baseItemVisionInfors;
};
