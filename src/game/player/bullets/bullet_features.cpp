/*
 * Gives a bullet extra effects on a hit: more damage from a critical, a blast around the point of
 * impact, or a push. Each feature finds the FlyingBullet on its own object once and subscribes to
 * its damage event. The first two read their chances, damage and radius from that bullet at each
 * hit, so they follow what the bullet holds at that moment.
 */
#include "game/player/bullets/bullet_features.h"

#include "game/level/enemies/common_helper.h"

// Not on start: a point-blank shot may hit before then.
void BulletFeature::OnCreate() {
  baseBullet = GetComponent<FlyingBullet>();
  if (baseBullet) baseBullet->OnDoDamage.Add(this, &BulletFeature::OnDoDamage);
}

void BulletFeatureCritical::OnDoDamage(const Hit& hit) {
  const FlyingBullet& bullet = *baseBullet;
  // Only the part above a plain hit, as the bullet deals its own damage too: damage 20 with a
  // multiplier of 1.5 gives 10 here. A multiplier of 1 or less adds nothing and shows no effect.
  const float extra = bullet.damage * bullet.criticalMulti - bullet.damage;
  if (!IsCriticalHit() || extra <= 0) return;
  CreateEffectCritical(hit);
  CommonHelper::DoDamageRaycastHit(hit, extra, {bullet.damageWeaponType, bullet.damageType});
}

void BulletFeatureCritical::CreateEffectCritical(const Hit& hit) const {
  if (!criticalEffectPrefab) return Log::Error("CriticalEffectPrefab is null!");
  SpawnEffectAbove(criticalEffectPrefab, hit);
}

// At the point of the hit, since a fast bullet may be well past its target by now.
void BulletFeatureHitExplosion::OnDoDamage(const Hit& hit) {
  if (!IsExplosionHit()) return;
  SpawnExplosionEffect(hit.point);
  DoAreaDamage(hit.point);
}

void BulletFeatureHitExplosion::SpawnExplosionEffect(Vec2 center) const {
  SpawnScaledEffect(explosionPrefab, center, baseBullet->hitExplosionRadius);
}

void BulletFeatureHitExplosion::DoAreaDamage(Vec2 center) const {
  const FlyingBullet& bullet = *baseBullet;
  const auto hits = Physics::OverlapCircle(center, bullet.hitExplosionRadius, bullet.layerMaskCollider);
  CommonHelper::DoDamageRaycastHits(hits, bullet.hitExplosionDamage,
                                    {bullet.damageWeaponType, DamagedByType::Explosion});
}

void BulletFeatureKnockBack::OnDoDamage(const Hit& hit) { CommonHelper::DoKnockBackRaycastHit(hit, knockBackForce); }
