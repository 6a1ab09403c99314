/*
 * Replaces the player's loadout with one built from test forms when the component starts. Each
 * list of forms goes through BuildAll, which skips inactive forms and drops failed builds, and the
 * result is stored in the matching list of the container. Forms with a type call their builder
 * method directly, while named forms find theirs through ByName.
 */
#include "game/devtools/loadout_sample.h"

#include "game/player/equipment/player_equipment_container.h"
#include "game/player/equipment/player_equipments_manager.h"
#include "game/player/weapons/base_weapon.h"

namespace {

using Builder = PlayerEquipmentsManager;

// What the active forms give; one that cannot be built is logged and left out.
template <class Form, class Build>
auto BuildAll(const std::vector<Form>& forms, Build build) {
  // The element type is whatever the build function returns, so one template serves both scene
  // objects and shared pointers.
  std::vector<std::invoke_result_t<Build, const Form&>> built;
  for (const Form& form : forms) {
    if (!form.IsActive) continue;
    if (auto result = build(form)) {
      built.push_back(std::move(result));
    } else {
      // The distance from the start of the vector is the form's index. It counts from 0 and
      // includes inactive forms, so the third form is logged as 2.
      Log::Warning("Loadout test: form {} of its list cannot be built", &form - forms.data());
    }
  }
  return built;
}

template <class Result>
auto ByName(const Builder& builder, std::map<std::string, Result (Builder::*)(int) const> methods) {
  // The builder is held by reference and must outlive the returned function; the table of methods
  // is copied.
  return [&builder, methods](const NamedTestingForm& form) {
    const auto method = methods.find(form.WeaponName);
    // An unknown name gives an empty result, which BuildAll reports. "IceGrenade" at level 3 calls
    // BuildIceGrenade(3).
    return method == methods.end() ? Result() : (builder.*method->second)(form.Level);
  };
}

}  // namespace

void EquipWeaponTest::Describe(Fields& fields) {
  fields.Optional("weaponTestingForms", weaponTestingForms);
  fields.Optional("itemTestingForms", itemTestingForms);
  fields.Optional("attributeTestingForms", attributeTestingForms);
  fields.Optional("bonusAttributeTestingForms", bonusAttributeTestingForms);
  fields.Optional("itemVisionTestingForms", itemVisionTestingForms);
}

void EquipWeaponTest::OnStart() {
  const auto builder = FindFirst<Builder>();
  // Without a builder in the scene the existing loadout stays untouched, as Clear comes later.
  if (!builder) return;
  PlayerEquipmentContainer& loadout = *PlayerEquipmentContainer::Instance();
  loadout.Clear();
  loadout.activeGuns =
      BuildAll(weaponTestingForms, [&](const auto& form) { return builder->BuildWeapon(form.type, form.Level); });
  // BuildAll has dropped the empty results, so every gun here can be dereferenced.
  for (const auto& gun : loadout.activeGuns) gun->GetComponent<BaseWeapon>()->ReCalculateCurrentAmmo();
  loadout.activeItems =
      BuildAll(itemTestingForms, ByName<Ref<SceneObject>>(*builder, {{"NormalGrenade", &Builder::BuildNormalGrenade},
                                                                     {"FireGrenade", &Builder::BuildFireGrenade},
                                                                     {"IceGrenade", &Builder::BuildIceGrenade}}));
  loadout.attributeInfors = BuildAll(
      attributeTestingForms, ByName<std::shared_ptr<BaseAttributeInfor>>(
                                 *builder, {{"Health", &Builder::BuildHealth}, {"Shield", &Builder::BuildShield}}));
  loadout.bonusAttributeInfors = BuildAll(bonusAttributeTestingForms, [&](const auto& form) {
    return builder->BuildBonusAttribute(form.type, form.Level);
  });
  loadout.baseItemVisionInfors =
      BuildAll(itemVisionTestingForms, [&](const auto& form) { return builder->BuildVision(form.type, form.Level); });
}
