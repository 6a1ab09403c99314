/*
 * Computes what a thrown item does at a given level. The shared numbers are filled in by
 * GetUpgradeInfor, and a kind with a value of its own sets it while it creates the record.
 */
#include "game/player/equipment/grenade_upgraders.h"

void ThrownItemUpgrader::Describe(Fields& fields) {
  BaseUpgrader::Describe(fields);
  fields.Optional("baseDamage", baseDamage);
  fields.Optional("damPercentPlus", damPercentPlus);
  fields.Optional("baseDelay", baseDelay);
  fields.Optional("delayDecreasingPercent", delayDecreasingPercent);
  fields.Optional("baseDuration", baseDuration);
  fields.Optional("durationIncreasingPercent", durationIncreasingPercent);
  fields.Optional("baseRadius", baseRadius);
  fields.Optional("radiusIncreasingPercent", radiusIncreasingPercent);
  fields.Optional("displaySpritesList", displaySpritesList);
}

void ThrownItemUpgrader::GetUpgradeInfor(BaseItemInfor& infor, int level) const {
  infor.damage = GetUpgradeValueByRate(baseDamage, damPercentPlus, level);
  // The rate is negated so that the wait shrinks: 2 seconds at 0.05 become 1.9 at level 1 and
  // 1.805 at level 2.
  infor.delay = GetUpgradeValueByRate(baseDelay, -delayDecreasingPercent, level);
  infor.duration = GetUpgradeValueByRate(baseDuration, durationIncreasingPercent, level);
  infor.radius = GetUpgradeValueByRate(baseRadius, radiusIncreasingPercent, level);
  infor.displaySprites = PicturesAt(displaySpritesList, level);
}

void FireGrenadeUpgrader::Describe(Fields& fields) {
  BaseItemUpgrader::Describe(fields);
  fields.Optional("baseFireRate", baseFireRate);
}

// GetUpgradeInfor is final and sees only the common record, so the field that belongs to fire
// alone is set here, where the concrete type is known.
FireGrenadeUpgrader::Record FireGrenadeUpgrader::NewInfor(int) const {
  const auto infor = std::make_shared<FireGrenadeInfor>();
  infor->fireRate = baseFireRate;
  return infor;
}
