/*
 * Computes the records of the hero's own upgrades: health, shield, bonus power-ups, the barrier
 * and the vision items. Each upgrader holds base values and rates read in Describe, and derives a
 * level's values from the base instead of from the previous record. NewInfor creates the concrete
 * record and sets what only that type has, while GetUpgradeInfor fills in the values that a whole
 * family shares.
 */
#include "game/player/equipment/hero_upgraders.h"

void HealthUpgrader::Describe(Fields& fields) {
  BaseUpgrader::Describe(fields);
  fields.Optional("baseHealth", baseHealth);
  fields.Optional("healthIncreasingPercent", healthIncreasingPercent);
}

HealthUpgrader::Record HealthUpgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<HealthInfor>();
  // Set at creation, as this upgrader has no GetUpgradeInfor of its own. With a base of 100 and a
  // rate of 0.1, level 1 gives 110.
  infor->health = GetUpgradeValueByRate(baseHealth, healthIncreasingPercent, level);
  return infor;
}

void ShieldUpgrader::Describe(Fields& fields) {
  BaseUpgrader::Describe(fields);
  fields.Optional("baseShield", baseShield);
  fields.Optional("shieldIncreasingPercent", shieldIncreasingPercent);
}

ShieldUpgrader::Record ShieldUpgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<ShieldInfor>();
  infor->shield = GetUpgradeValueByRate(baseShield, shieldIncreasingPercent, level);
  return infor;
}

void BaseBonusAttributeUpgrader::Bonuses::Describe(Fields& fields) {
  fields.Optional("bonusHealth", bonusHealth);
  fields.Optional("bonusShield", bonusShield);
  fields.Optional("decreasingReloadingPercent", decreasingReloadingPercent);
}

void BaseBonusAttributeUpgrader::Describe(Fields& fields) {
  BaseUpgrader::Describe(fields);
  fields.Optional("baseBonusAttributes", baseBonusAttributes);
  fields.Optional("increasingHealthPercent", increasingHealthPercent);
  fields.Optional("increasingShieldPercent", increasingShieldPercent);
  fields.Optional("increasingReduceReloadPercent", increasingReduceReloadPercent);
  fields.Optional("displaySpritesList", displaySpritesList);
}

void BaseBonusAttributeUpgrader::GetUpgradeInfor(BaseBonusAttributeInfor& infor, int level) const {
  // Growth is a share of the base, so a bonus whose base is 0 stays 0 at every level. An item can
  // thus grant just one of the three.
  infor.bonusHealth = GetUpgradeValueByRate(baseBonusAttributes.bonusHealth, increasingHealthPercent, level);
  infor.bonusShield = GetUpgradeValueByRate(baseBonusAttributes.bonusShield, increasingShieldPercent, level);
  // The rate is positive although the value is a reduction: a base of 0.1 with a rate of 0.05
  // becomes 0.105 at level 1, so reloading gets shorter. No upper limit is applied here.
  infor.decreasingReloadingPercent =
      GetUpgradeValueByRate(baseBonusAttributes.decreasingReloadingPercent, increasingReduceReloadPercent, level);
  // Entry 0 is used whatever the level, so the pictures do not change with upgrades, unlike those
  // of the thrown items.
  infor.displaySprites = PicturesAt(displaySpritesList, 0);
}

void BarrierUpgrader::Describe(Fields& fields) {
  BaseBonusAttributeUpgrader::Describe(fields);
  fields.Optional("barrierLevelInfors", barrierLevelInfors);
}

BarrierUpgrader::Record BarrierUpgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<BarrierInfor>();
  // An entry tagged with the exact level wins, and the first one if several share it. Otherwise
  // level 0 takes the first entry and any other level the last, not the nearest. With entries for
  // 1, 3 and 5, level 3 gets its own, level 0 that of 1, and level 2 that of 5. The order of the
  // list therefore matters. An empty list leaves the prefab unset.
  const auto tagged = std::ranges::find(barrierLevelInfors, level, &BarrierLevelInfor::level);
  if (tagged != barrierLevelInfors.end()) {
    infor->barrierPrefab = tagged->barrierPrefab;
  } else if (!barrierLevelInfors.empty()) {
    infor->barrierPrefab = (level == 0 ? barrierLevelInfors.front() : barrierLevelInfors.back()).barrierPrefab;
  }
  return infor;
}

void BaseItemVisionUpgrader::Describe(Fields& fields) {
  BaseUpgrader::Describe(fields);
  fields.Optional("baseEnergyMax", baseEnergyMax);
  fields.Optional("increasingMaxEnergyRate", increasingMaxEnergyRate);
  fields.Optional("baseEnergyDecay", baseEnergyDecay);
  fields.Optional("decreaseEnergyDecayPercent", decreaseEnergyDecayPercent);
  fields.Optional("baseEnergyRecover", baseEnergyRecover);
  fields.Optional("increaseEnergyRecoverPercent", increaseEnergyRecoverPercent);
  fields.Optional("displaySpritesList", displaySpritesList);
}

void BaseItemVisionUpgrader::GetUpgradeInfor(BaseItemVisionInformation& infor, int level) const {
  // Clears the price of an upgrade only; costToUnlock, which the store charges for unlocking, is
  // not touched here.
  infor.cost = {};
  infor.energyMax = GetUpgradeValueByRate(baseEnergyMax, increasingMaxEnergyRate, level);
  // Only the decay has its rate negated: a higher level holds more energy, loses it more slowly
  // and regains it faster.
  infor.energyDecay = GetUpgradeValueByRate(baseEnergyDecay, -decreaseEnergyDecayPercent, level);
  infor.energyRecover = GetUpgradeValueByRate(baseEnergyRecover, increaseEnergyRecoverPercent, level);
  infor.displaySprites = PicturesAt(displaySpritesList, 0);
}

void FlashLightUpgrader::Describe(Fields& fields) {
  BaseItemVisionUpgrader::Describe(fields);
  fields.Optional("baseFlashLightFar", baseFlashLightFar);
  fields.Optional("increasingFlashLightFar", increasingFlashLightFar);
  fields.Optional("baseFlashLightWidth", baseFlashLightWidth);
  fields.Optional("increasingFlashLightWidth", increasingFlashLightWidth);
}

FlashLightUpgrader::Record FlashLightUpgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<ItemFlashLightInformation>();
  // Both increments are rates, not lengths: a reach of 10 with 0.1 becomes 11 at level 1. The
  // energy values are filled in by the family's GetUpgradeInfor.
  infor->flashLightFar = GetUpgradeValueByRate(baseFlashLightFar, increasingFlashLightFar, level);
  infor->flashLightWidth = GetUpgradeValueByRate(baseFlashLightWidth, increasingFlashLightWidth, level);
  return infor;
}
