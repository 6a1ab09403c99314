/*
 * Bullets that replace or extend what the base flight does when it strikes something. The rocket
 * takes over the whole collision and answers with one blast. The critical and shotgun bullets take
 * over only the damage step, and deal the damage and then the push themselves. The other two
 * extend BulletStraight with values taken from their weapon in SetAttributes, which must therefore
 * run before the hit. A weapon of another type leaves those values as they were.
 */
#include "game/player/bullets/bullet_kinds.h"

#include "engine/render/particle_system.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/weapons/projectile_guns.h"

namespace {

constexpr float kBlastKnockBack = 0.5f;
constexpr float kCriticalKnockBack = 0.1f;

}  // namespace

void BulletBazooka::Describe(Fields& fields) {
  FlyingBullet::Describe(fields);
  fields.Required("colliderExp", colliderExp);
  fields.Required("layerExplosionCheck", layerExplosionCheck);
  fields.Optional("expPrefab", expPrefab);
  fields.Optional("soundEplosion", soundEplosion);
  fields.Optional("particleSmokeTrail", particleSmokeTrail);
}

void BulletBazooka::Active() {
  FlyingBullet::Active();
  SpawnSmokeTrail();
}

void BulletBazooka::SpawnSmokeTrail() {
  if (particleSmokeTrail) smokeTrail = SpawnerManager::Instance()->Instantiate(particleSmokeTrail, Object(), {});
}

void BulletBazooka::OnHitCollider(const Hit& hit) {
  // The trail is detached before the rocket is hidden and is only told to stop, so that smoke
  // already in the air can fade where it is. The exchange empties the field, so a later flight of
  // this object cannot touch the old trail.
  if (const auto trail = std::exchange(smokeTrail, nullptr)) {
    trail->SetParent(nullptr);
    if (const auto smoke = trail->GetComponent<ParticleSystem>()) smoke->Stop();
  }
  if (!outLineWallLayer.Contains(hit.object->GetLayer())) DoExplosive();
  HideBullet();
}

void BulletBazooka::DoExplosive() {
  HandleHits(CommonHelper::GetHitsCircleCollider(*colliderExp, layerExplosionCheck));
  SpawnExp();
  PlaySoundExp();
}

void BulletBazooka::HandleHits(const std::vector<Hit>& hits) const {
  CommonHelper::DoDamageRaycastHits(hits, damage, {damageWeaponType, DamagedByType::Explosion});
  CommonHelper::DoKnockBackRaycastHits(hits, kBlastKnockBack, Position());
}

void BulletAnacondaBlood::SetAttributes(BaseWeapon& weapon) {
  BulletStraight::SetAttributes(weapon);
  if (const auto* revolver = weapon.CastTo<Weapon_AnacondaBlood>()) {
    electricRangeAffectPrefab = revolver->electricRangeAffectPrefab;
    rangeAffectInfo = revolver->rangeAffectInfo;
  }
}

void BulletAnacondaBlood::OnHitWall(const Hit& hit) {
  SpawnElectricRangeAffect();
  BulletStraight::OnHitWall(hit);
}

void BulletAnacondaBlood::OnHitDamageableCollider(const Hit& hit) {
  BulletStraight::OnHitDamageableCollider(hit);
  SpawnElectricRangeAffect();
}

// The area stands at the bullet's own position, not at the hit point. Without a prefab the bullet
// acts as a plain BulletStraight. Init comes before StartAffect so that the area begins with the
// revolver's values.
void BulletAnacondaBlood::SpawnElectricRangeAffect() {
  if (!electricRangeAffectPrefab) return;
  const auto area = SpawnerManager::Instance()
                        ->Instantiate(electricRangeAffectPrefab, Position())
                        ->GetComponent<RangeAffectElectric>();
  area->Init(rangeAffectInfo);
  area->StartAffect();
}

void BulletBarretM82A1::SetAttributes(BaseWeapon& weapon) {
  BulletStraight::SetAttributes(weapon);
  if (const auto* rifle = weapon.CastTo<Weapon_Barret_M82A1>()) {
    hitExplosionChance = rifle->hitExplosionChance;
    hitExplosionDamage = rifle->hitExplosionDamage;
    hitExplosionRadius = rifle->hitExplosionRadius;
  }
}

void BulletCritical::Describe(Fields& fields) {
  FlyingBullet::Describe(fields);
  fields.Optional("criticalEffectPrefab", criticalEffectPrefab);
}

void BulletCritical::OnHitDamageableCollider(const Hit& hit) {
  // Rolled once and kept, so that effect and damage agree; a second roll could give another
  // answer. With damage 10 and a multiplier of 2 a critical deals 20 in a single hit, where
  // BulletFeatureCritical would add 10 as a separate one.
  const bool isCritical = IsCriticalHit();
  if (isCritical) CreateEffectCritical(hit);
  CommonHelper::DoDamageRaycastHit(hit, damage * (isCritical ? criticalMulti : 1), {damageWeaponType, damageType});
  CommonHelper::DoKnockBackRaycastHit(hit, kCriticalKnockBack);
}

void BulletShootGun::Describe(Fields& fields) {
  FlyingBullet::Describe(fields);
  fields.Optional("knockBackPower", knockBackPower);
}

void BulletShootGun::OnHitDamageableCollider(const Hit& hit) {
  CommonHelper::DoDamageRaycastHit(hit, damage, {damageWeaponType, damageType});
  CommonHelper::DoKnockBackRaycastHit(hit, knockBackPower);
}
