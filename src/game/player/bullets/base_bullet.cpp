/*
 * Moves pooled bullets in a straight line and damages what they cross. Each frame `Update` first
 * checks the ground covered by the last step and then moves on. The hits go one by one through
 * `OnHitCollider`, which ends the flight at a wall or once enough colliders have been damaged.
 * `isActive` ties this together: once it is false, a bullet neither moves nor hits, and is not
 * handed back twice.
 */
#include "game/player/bullets/base_bullet.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/weapons/base_weapon.h"

void BaseBullet::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("hitExplosionChance", hitExplosionChance);
  fields.Optional("hitExplosionDamage", hitExplosionDamage);
  fields.Optional("hitExplosionRadius", hitExplosionRadius);
  fields.State("damage", damage);
}

// These are copies, so a weapon that changes later does not alter bullets in flight. The authored
// `speed` is overwritten, while the hit explosion values stay as authored.
void BaseBullet::SetAttributes(BaseWeapon& weapon) {
  damage = weapon.damage;
  speed = weapon.speedBullet;
  shootThroughMax = weapon.shootThroughMax;
  criticalMulti = weapon.criticalMulti;
  criticalChance = weapon.criticalChance;
  layerMaskCollider = weapon.layerMaskCollider;
  damageWeaponType = weapon.damageWeaponType;
  damageType = weapon.damageType;
}

void BaseBullet::HideBullet() {
  if (std::exchange(isActive, false)) SpawnerManager::Instance()->Destroy(Object());
}

void FlyingBullet::Describe(Fields& fields) {
  BaseBullet::Describe(fields);
  fields.Required("outLineWallLayer", outLineWallLayer);
  fields.Optional("impactPrefab", impactPrefab);
  fields.Optional("hitPrefab", hitPrefab);
}

void FlyingBullet::Validate() {
  if (!GetComponent<Collider>()) throw std::invalid_argument("a bullet needs a collider for its shape");
}

void FlyingBullet::OnCreate() {
  bulletCollider = GetComponent<Collider>();
  wallLayer = Layer::Named("Wall");
}

void FlyingBullet::OnEnable() {
  // A reused bullet would otherwise ignore colliders from its last flight, and sweep back over a
  // step it has not made.
  enemyHitedIds.clear();
  lastStep = {};
}

void FlyingBullet::Update() {
  if (!isActive || Time::Delta() == 0) return;
  CheckCollider();
  if (!isActive) return;
  lastStep = moveDirection * (speed * Time::Delta());
  Object().Translate(lastStep);
}

// A bullet points the way it flies, so stretching its box back over its last step leaves no gap at any speed.
void FlyingBullet::CheckCollider() {
  const Collider::Shape shape = bulletCollider->WorldShape();
  // `extents` are half sizes. A box 0.5 long that moved 0.6 is checked as one 1.1 long with its
  // centre 0.3 further back, which reaches from its old rear to its new front.
  const Vec2 size = shape.extents * 2.f + Vec2{0, glm::length(lastStep)};
  std::vector<Hit> hits = Physics::OverlapBox(shape.center - lastStep / 2.f, size, shape.degrees, layerMaskCollider);
  if (hits.size() > 1) {
    // Ordered along the flight, so that a wall in front ends the bullet before it damages a target
    // behind.
    std::ranges::stable_sort(hits, {}, [&](const Hit& hit) { return glm::dot(hit.point, moveDirection); });
  }
  for (const Hit& hit : hits) {
    if (isActive && hit.collider) OnHitCollider(hit);
  }
}

void FlyingBullet::OnHitCollider(const Hit& hit) {
  const Layer layer = hit.object->GetLayer();
  if (outLineWallLayer.Contains(layer)) return HideBullet();
  if (layer == wallLayer) return OnHitWall(hit);
  if (!MarkAsHit(hit)) return;
  // Towards its middle, since shots from below meet a figure at its feet.
  SpawnEffect(hitPrefab, Lerp(hit.point, hit.collider->Bounds().Center(), 0.6f));
  OnHitDamageableCollider(hit);
  // With 1 the first collider ends it; with 3 it goes through two and ends at the third. Two
  // colliders of one figure count as two.
  if (std::ssize(enemyHitedIds) >= shootThroughMax) HideBullet();
}

void FlyingBullet::OnHitWall(const Hit& hit) {
  SpawnImpactEffect(hit.point);
  HideBullet();
}

void FlyingBullet::OnHitDamageableCollider(const Hit& hit) {
  OnDoDamage(hit);
  CommonHelper::DoDamageRaycastHit(hit, damage, {damageWeaponType});
}

bool FlyingBullet::MarkAsHit(const Hit& hit) {
  if (std::ranges::find(enemyHitedIds, hit.collider->Id()) != enemyHitedIds.end()) return false;
  enemyHitedIds.push_back(hit.collider->Id());
  return true;
}

// The comparison is strict, so a chance of 0 never succeeds; at 30 a draw of 29 does, and one of
// 30 does not.
bool RollPercent(float chance) { return chance > Random::Range(0, 100); }
