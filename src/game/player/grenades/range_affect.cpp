/*
 * Runs timed areas on the ground. StartAffect sizes the object, shows the effect and starts Tick,
 * which hands the hits of each step to Handle_Affect until the time is up. Init has to come first,
 * because all of these read info.
 */
#include "game/player/grenades/range_affect.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"

void RangeAffectInfo::Describe(Fields& fields) {
  fields.Optional("radius", radius);
  fields.Optional("damage", damage);
  fields.Optional("duration", duration);
  fields.Optional("affectRate", affectRate);
  fields.Optional("colliderOffset", colliderOffset);
  fields.Optional("layerMaskCollider", layerMaskCollider);
  fields.Optional("damageWeaponType", damageWeaponType);
}

void RangeAffectElectricInfo::Describe(Fields& fields) {
  RangeAffectInfo::Describe(fields);
  fields.Optional("speedDownPercent", speedDownPercent);
}

void RangeAffect::Describe(Fields& fields) {
  fields.Optional("effectPrefab", effectPrefab);
  fields.State("info", info);
}

void RangeAffect::StartAffect() {
  Object().SetLocalScale(info.radius);
  StartEffect();
  StartRoutine(Tick());
}

void RangeAffect::StartEffect() {
  if (effectPrefab) CommonHelper::SpawnAutoHideParticle(effectPrefab, Position(), info.duration, info.radius);
}

Routine RangeAffect::Tick() {
  const double end = Time::Now() + info.duration;
  while (!Time::HasReached(end)) {
    // The first tick comes at once and hits are searched afresh each time, so a zombie that walks
    // in later is caught by the next tick.
    Handle_Affect(Physics::OverlapCircle(Position() + info.colliderOffset, info.radius, info.layerMaskCollider));
    co_await Seconds(info.affectRate);
  }
  SpawnerManager::Instance()->Destroy(Object());
}

// Ticks are never closer than a frame, whatever the rate. None comes unless the duration is above 0.
void RangeAffectDamaging::Handle_Affect(const std::vector<Hit>& hits) {
  // Each tick deals its share of the total: 300 damage over 3 seconds at a rate of 1 is 100 a
  // tick, at about 0, 1 and 2 seconds.
  const float damagePerRate = info.damage * Fraction(std::max(info.affectRate, Time::Delta()), info.duration);
  CommonHelper::DoDamageRaycastHits(hits, damagePerRate, {info.damageWeaponType, damageType});
  CommonHelper::SlowDownEnemys(hits, speedDownPercent);
}

void RangeAffectElectric::Init(const RangeAffectElectricInfo& settings) {
  // The base Init copies only the shared settings and is not virtual, so a call through a base
  // reference would leave speedDownPercent as it was.
  RangeAffect::Init(settings);
  speedDownPercent = settings.speedDownPercent;
}
