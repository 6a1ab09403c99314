#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/image.h"

class BaseWeapon;

// One gun's place on the HUD. The Button beside it takes the gun in hand.
class InGameWeaponSlot : public Component {
 public:
  void Describe(Fields& fields) override;

  // Selected, and holding a gun.
  bool IsActive() const { return isActive; }
  bool IsEnable() const { return isEnable; }

  void Enable(int index, const BaseWeapon& weapon);
  void Disable();
  void Active();
  void DeActive();
  void OnWeaponSlotClick();

  Delegate<int> onWeaponSlotClickListener;

 private:
  void OnCreate() override;

  Ref<SceneObject> lightSprite;
  Ref<Image> weaponIcon;
  Sprite defaultIcon;
  bool isActive = false;
  bool isEnable = false;
  int pos = 0;
};

// The row of gun slots.
class InGameWeaponList : public Component {
 public:
  void Describe(Fields& fields) override;

  // An empty entry leaves its slot empty, and guns beyond the last slot are left out.
  void SetWeaponList(std::vector<Ref<BaseWeapon>> guns);
  // Selects the slot and puts its gun in the hero's hands. An empty or missing slot is ignored.
  void Active(int slot);

  std::vector<Ref<InGameWeaponSlot>> weaponSlots;

 private:
  void OnStart() override;

  std::vector<Ref<BaseWeapon>> weapons;
};
