#pragma once

#include <map>

#include "engine/prelude.h"
#include "game/player/equipment/item_types.h"

class AmmoUIProgress;
class BaseWeapon;
struct Event_WeaponChangedAmmo;
struct Event_WeaponReloaded;
struct Event_WeaponSwitching;

// Shows the ammunition of the gun in hand, on that kind of gun's own bar. It pays no heed to the other guns.
class AmmunitionBeltBar : public Component {
 public:
  void Describe(Fields& fields) override;

  // `ammo` is the number of clips left.
  void ShowReloadingProgress(Ref<BaseWeapon> weapon, float progress, int ammo);
  void ShowProgress(float progress);

 private:
  void OnCreate() override;
  void OnSwitch(const Event_WeaponSwitching& event);
  void OnAmmoChange(const Event_WeaponChangedAmmo& event);
  void OnReloaded(const Event_WeaponReloaded& event);
  void ShowRounds(const Ref<BaseWeapon>& weapon, int loaded);
  void ShowShare(float share, int clips);

  std::map<WEAPON_TYPE, Ref<AmmoUIProgress>> ammoClipBars;
  Ref<AmmoUIProgress> activeClipBar;
  Ref<BaseWeapon> gunInHand;
};
