/*
 * Builds the upgrade dialog's content from an item's record. Offer fills in what all items share,
 * the titles, picture, level and price, and Row turns one stat into a bar with an optional gain.
 * Each OfferFor picks the three stats for its kind of item. The button's action is left for the
 * caller to add.
 */
#include "game/ui/equip/upgrade_offers.h"

#include "game/core/helpers/text.h"
#include "game/ui/equip/gear_picture.h"
#include "game/ui/equip/gear_stats.h"

namespace {

// An amount of zero or less gives blank text, so a price in gold alone leaves the ruby text empty.
std::string PriceText(int amount) { return amount > 0 ? TextUtil::N0(amount) : ""; }

template <class T>
UpgradeDialogBuilder Offer(const T& infor, bool isUpgrade) {
  const char* action = isUpgrade ? "UPGRADE" : "UNLOCK";
  const ZxCoin price = isUpgrade ? infor.cost : infor.costToUnlock;
  const Sprite& locked = infor.displaySprites.equipSpriteLocked;
  return UpgradeDialogBuilder()
      .SetDialogTitle(action)
      .SetPositiveButtonText(action)
      .SetWeaponTitle(infor.title)
      .SetWeaponIcon(!infor.isUnlock && locked ? locked : GearPicture::EquipSprite(infor.displaySprites))
      .SetWeaponLevel(isUpgrade && infor.level == 0 ? 0.1f : Fraction(infor.level, infor.maxLevel - 1))
      .SetCostInGold(PriceText(price.gold))
      .SetCostInRuby(PriceText(price.ruby));
}

template <class T>
UpgradeDialogBuilder::Power Row(const char* title, GearStats::Stat (*measure)(const T&), const T& infor,
                                const T* next = nullptr) {
  const GearStats::Stat now = measure(infor);
  // With nothing to compare, the old bar stays at 0 and the new one carries the present value.
  if (!next) return {title, 0, now.fill, ""};

  const GearStats::Stat then = measure(*next);
  // The sign shows which way the number moves, and the difference is taken so that an improvement
  // is positive: a cool-down going from 5 to 4.5 gives a minus sign before 0.5.
  const std::string delta =
      now.isLowerBetter ? "-" + TextUtil::N2(now.value - then.value) : "+" + TextUtil::N2(then.value - now.value);
  // The fills decide whether there is a gain to show, so equal bars have no text beside them.
  return {title, now.fill, then.fill, then.fill == now.fill ? "" : delta};
}

}  // namespace

// The rows keep the dialog's own titles.
UpgradeDialogBuilder OfferFor(const BaseWeaponInfor& gun, const BaseWeaponInfor* next) {
  return Offer(gun, gun.isUnlock)
      .SetPower(0, Row("", GearStats::Damage, gun, next))
      .SetPower(1, Row("", GearStats::FireRate, gun, next))
      .SetPower(2, Row("", GearStats::ClipSize, gun, next));
}

UpgradeDialogBuilder OfferFor(const BaseItemInfor& grenade, const BaseItemInfor* next) {
  return Offer(grenade, grenade.isUnlock)
      .SetPower(0, Row("Damage", GearStats::Damage, grenade, next))
      .SetPower(1, Row("Cool Down", GearStats::CoolDown, grenade, next))
      .SetPower(2, Row("Duration", GearStats::Duration, grenade, next));
}

UpgradeDialogBuilder OfferFor(const BaseBonusAttributeInfor& powerUp) {
  return Offer(powerUp, false)
      .SetPower(0, Row("Health", GearStats::Health, powerUp))
      .SetPower(1, Row("Shield", GearStats::Shield, powerUp))
      .SetPower(2, Row("Reload Rate", GearStats::ReloadRate, powerUp));
}
