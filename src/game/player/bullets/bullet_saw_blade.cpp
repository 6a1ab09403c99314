/*
 * Flies a blade that turns at walls and at the sides of the view, and can split after a delay.
 * CheckCollider drives each step: it sorts the overlaps by layer into glances, the end of the
 * flight, and cuts, and then tests the view. Walls and view edges share Glance, so both count
 * towards the same limit of reflections. The split runs as a routine beside the flight and uses
 * the weapon remembered in SetAttributes.
 */
#include "game/player/bullets/bullet_saw_blade.h"

#include "engine/render/camera.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/weapons/base_weapon.h"

void BulletSawBlade::Describe(Fields& fields) {
  FlyingBullet::Describe(fields);
  fields.Optional("maxReflects", maxReflects);
  fields.Optional("delayCreateChilds", delayCreateChilds);
  fields.Optional("childBladePrefab", childBladePrefab);
  fields.Optional("splitPrefab", splitPrefab);
  fields.State("reflectCounts", reflectCounts);
}

void BulletSawBlade::OnCreate() {
  FlyingBullet::OnCreate();
  boundLayer = Layer::Named("Bound");
  zombieLayer = Layer::Named("Zombie");
}

void BulletSawBlade::OnEnable() {
  FlyingBullet::OnEnable();
  // The object can fly more than once, so the last flight's count and split request are cleared
  // here. IsCreateChildBlade therefore has to be set after enabling and before Active.
  // totalChildCreate is not reset.
  reflectCounts = 0;
  IsCreateChildBlade = false;
}

void BulletSawBlade::SetAttributes(BaseWeapon& weapon) {
  FlyingBullet::SetAttributes(weapon);
  cacheBaseWeapon = weapon;
}

void BulletSawBlade::Active() {
  FlyingBullet::Active();
  if (IsCreateChildBlade && totalChildCreate > 0 && childBladePrefab) StartRoutine(CreateBladeChilds());
}

// A blade is wider than its step, so it needs no sweep.
void BulletSawBlade::CheckCollider() {
  const Rect bounds = bulletCollider->Bounds();
  for (const Hit& hit : Physics::OverlapCircle(bounds.Center(), bounds.Extents().x, layerMaskCollider)) {
    // An earlier hit in the same list may have ended the flight, so this is asked again for each
    // one.
    if (isActive && hit.collider) OnHitCollider(hit);
  }
  if (isActive) CheckViewEdge();
}

// The side walls stand beyond the widest screen. The blade turns at the edge of the view instead, where that is seen.
void BulletSawBlade::CheckViewEdge() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const Rect bounds = bulletCollider->Bounds();
  const Rect view = Rect::Around(camera->Position(), camera->ViewSize());
  if (bounds.min.x < view.min.x) Glance({view.min.x, Position().y}, {1, 0});
  if (bounds.max.x > view.max.x) Glance({view.max.x, Position().y}, {-1, 0});
}

void BulletSawBlade::OnHitCollider(const Hit& hit) {
  const Layer layer = hit.object->GetLayer();
  if (layer == wallLayer || (layer == boundLayer && reflectCounts > 0)) {
    OnHitWall(hit);
  } else if (outLineWallLayer.Contains(layer)) {
    HideBullet();
  } else if (layer == zombieLayer) {
    OnHitDamageableObject(hit);
  }
}

void BulletSawBlade::OnHitDamageableObject(const Hit& hit) {
  if (MarkAsHit(hit)) CommonHelper::DoDamageRaycastHit(hit, damage, {damageWeaponType, damageType});
}

void BulletSawBlade::Glance(Vec2 point, Vec2 normal) {
  // The blade still overlaps the wall just after it turns, and would otherwise flip back at once.
  // Heading (-0.6, 0.8) against normal (1, 0) gives -0.6 and is reflected to (0.6, 0.8); the next
  // test gives 0.6 and is ignored.
  const bool isLeaving = glm::dot(moveDirection, normal) >= 0;
  if (isLeaving) return;
  SpawnImpactEffect(point);
  moveDirection = glm::reflect(moveDirection, normal);
  // Each zombie is cut once between two glances; forgetting them here lets the returning blade cut
  // them again.
  enemyHitedIds.clear();
  // With a limit of 5, the fifth glance ends the flight.
  if (++reflectCounts >= maxReflects) HideBullet();
}

Routine BulletSawBlade::CreateBladeChilds() {
  co_await Seconds(delayCreateChilds);
  // The blade may have ended its flight, or its weapon may be gone, by the time the delay is over.
  if (!isActive || !cacheBaseWeapon) co_return;
  SpawnEffect(splitPrefab, Position());
  // Whole degrees: 6 children leave 60 apart, while 7 leave 51 apart and the last one at 357.
  // Active starts this routine only for a count above zero, which keeps the division valid.
  const int step = 360 / totalChildCreate;
  for (int i = 1; i <= totalChildCreate; ++i) CreateBladeChild(Rotated({0, 1}, static_cast<float>(step * i)));
}

void BulletSawBlade::CreateBladeChild(Vec2 direction) {
  const auto child =
      SpawnerManager::Instance()->Instantiate(childBladePrefab, Position())->GetComponent<FlyingBullet>();
  // Direction and weapon values must be in place before Active starts the flight. Nothing here
  // sets IsCreateChildBlade, so a child that is itself a saw blade does not split in turn.
  child->SetMoveDirection(direction);
  child->SetAttributes(*cacheBaseWeapon);
  child->Active();
}
