/*
 * Turns gear records into a value and a bar length, measured against the limits in GameConfig.
 * Rising suits figures where more is better, Falling those where less is.
 */
#include "game/ui/equip/gear_stats.h"

#include "game/core/game_config.h"

namespace GearStats {

namespace {

const GameConfig& Scales() { return GameConfig::Instance(); }

Stat Rising(float value, float full) { return {value, value / full}; }
// The limit is divided by the value: with a limit of 0.1, a value of 0.2 fills half the bar. Zero
// or less gives an empty bar instead of a division by zero.
Stat Falling(float value, float full) { return {value, value > 0 ? full / value : 0, true}; }

}  // namespace

Stat Damage(const BaseWeaponInfor& gun) { return Rising(gun.damage, Scales().maxWeaponDamage); }
Stat FireRate(const BaseWeaponInfor& gun) { return Falling(gun.fireRate, Scales().minWeaponFireRate); }
Stat ClipSize(const BaseWeaponInfor& gun) { return Rising(gun.ammoInClip, Scales().maxWeaponBackpackAmmo); }

Stat Damage(const BaseItemInfor& grenade) { return Rising(grenade.damage, Scales().maxItemDamage); }
Stat CoolDown(const BaseItemInfor& grenade) { return Falling(grenade.delay, Scales().minItemCoolDownDelay); }
Stat Duration(const BaseItemInfor& grenade) { return Rising(grenade.duration, Scales().maxItemDuration); }

Stat Health(const BaseBonusAttributeInfor& powerUp) { return Rising(powerUp.bonusHealth, Scales().maxPowerUpHealth); }
Stat Shield(const BaseBonusAttributeInfor& powerUp) { return Rising(powerUp.bonusShield, Scales().maxPowerUpShield); }
Stat ReloadRate(const BaseBonusAttributeInfor& powerUp) {
  return Falling(powerUp.decreasingReloadingPercent, Scales().maxPowerUpReloadRate);
}

float LevelFill(const BaseInfor& infor) {
  // Level 1 would come out as 0 and look unowned, so it gets a tenth. Level 3 of 5 takes
  // Fraction(2, 4), a half.
  return infor.level == 1 ? 0.1f : Fraction(infor.level - 1, infor.maxLevel - 1);
}

}  // namespace GearStats
