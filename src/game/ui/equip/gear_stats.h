#pragma once

#include "game/player/equipment/item_records.h"

// How the shop's bars measure a record. Fills may lie outside 0 to 1; whoever shows one clamps it.
namespace GearStats {

struct Stat {
  float value = 0;
  float fill = 0;
  bool isLowerBetter = false;
};

Stat Damage(const BaseWeaponInfor& gun);
Stat FireRate(const BaseWeaponInfor& gun);
Stat ClipSize(const BaseWeaponInfor& gun);

Stat Damage(const BaseItemInfor& grenade);
Stat CoolDown(const BaseItemInfor& grenade);
Stat Duration(const BaseItemInfor& grenade);

Stat Health(const BaseBonusAttributeInfor& powerUp);
Stat Shield(const BaseBonusAttributeInfor& powerUp);
Stat ReloadRate(const BaseBonusAttributeInfor& powerUp);

// The level bar of slots, cells and detail panels: empty at level 0, a sliver at 1 and full at the top.
float LevelFill(const BaseInfor& infor);

}  // namespace GearStats
