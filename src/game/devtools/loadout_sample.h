#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/player/equipment/item_types.h"

// One thing for the loadout test to build.
struct TestingForm {
  void Describe(Fields& fields) {
    fields.Optional("IsActive", IsActive);
    fields.Optional("Level", Level);
  }

  // Whether it is taken into the loadout.
  bool IsActive = true;
  // -1 for the level it has in the save.
  int Level = -1;
};

template <class Type>
struct TypedTestingForm : TestingForm {
  void Describe(Fields& fields) {
    fields.Required("type", type);
    TestingForm::Describe(fields);
  }

  Type type{};
};

// One that names its builder: "NormalGrenade" is built by BuildNormalGrenade.
struct NamedTestingForm : TestingForm {
  void Describe(Fields& fields) {
    fields.Required("WeaponName", WeaponName);
    TestingForm::Describe(fields);
  }

  std::string WeaponName;
};

using WeaponTestingForm = TypedTestingForm<WEAPON_TYPE>;
using GrenadeTestingForm = NamedTestingForm;
using AttributeTestingForm = NamedTestingForm;
using BonusAttributeTestingForm = TypedTestingForm<BONUS_ATTRIBUTE_TYPE>;
using EnergyTestingForm = TypedTestingForm<BONUS_ATTRIBUTE_TYPE>;

// Fills the loadout container from its forms, as the equip screen would, whatever the player owns.
class EquipWeaponTest : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  std::vector<WeaponTestingForm> weaponTestingForms;
  std::vector<GrenadeTestingForm> itemTestingForms;
  std::vector<AttributeTestingForm> attributeTestingForms;
  std::vector<BonusAttributeTestingForm> bonusAttributeTestingForms;
  std::vector<EnergyTestingForm> itemVisionTestingForms;
};
