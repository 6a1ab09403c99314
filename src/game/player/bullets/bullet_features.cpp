#include "game/player/bullets/bullet_features.h"

#include "game/level/enemies/common_helper.h"

// Not on start: a point-blank shot may hit before then.
void BulletFeature::OnCreate() {
  baseBullet = GetComponent<FlyingBullet>();
  if (baseBullet) baseBullet->OnDoDamage.Add(this, &BulletFeature::OnDoDamage);
}

void BulletFeatureCritical::OnDoDamage(const Hit& hit) {
  const FlyingBullet& bullet = *baseBullet;
  const float extra = bullet.damage * bullet.criticalMulti - bullet.damage;
  if (!RollPercent(bullet.criticalChance) || extra <= 0) return;
  if (!criticalEffectPrefab) Log::Error("CriticalEffectPrefab is null!");
  SpawnEffectAbove(criticalEffectPrefab, hit);
  CommonHelper::DoDamageRaycastHit(hit, extra, {bullet.damageWeaponType, bullet.damageType});
}

// At the point of the hit, since a fast bullet may be well past its target by now.
void BulletFeatureHitExplosion::OnDoDamage(const Hit& hit) {
  const FlyingBullet& bullet = *baseBullet;
  if (!RollPercent(bullet.hitExplosionChance)) return;
  SpawnEffect(explosionPrefab, hit.point);
  const auto hits = Physics::OverlapCircle(hit.point, bullet.hitExplosionRadius, bullet.layerMaskCollider);
  CommonHelper::DoDamageRaycastHits(hits, bullet.hitExplosionDamage,
                                    {bullet.damageWeaponType, DamagedByType::Explosion});
}

void BulletFeatureKnockBack::OnDoDamage(const Hit& hit) { CommonHelper::DoKnockBackRaycastHit(hit, knockBackForce); }
