#include "game/player/bullets/bullet_saw_blade.h"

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
  reflectCounts = totalChildCreate = 0;
}

void BulletSawBlade::SetAttributes(BaseWeapon& weapon) {
  FlyingBullet::SetAttributes(weapon);
  firedBy = weapon;
}

void BulletSawBlade::Active() {
  FlyingBullet::Active();
  if (totalChildCreate > 0 && childBladePrefab) StartRoutine(CreateBladeChilds());
}

// A blade is wider than its step, so it needs no sweep.
void BulletSawBlade::CheckCollider() {
  const Rect bounds = bulletCollider->Bounds();
  for (const Hit& hit : Physics::OverlapCircle(bounds.Center(), bounds.Extents().x, layerMaskCollider)) {
    if (isActive && hit.collider) OnHitCollider(hit);
  }
}

void BulletSawBlade::OnHitCollider(const Hit& hit) {
  const Layer layer = hit.object->GetLayer();
  if (layer == wallLayer || (layer == boundLayer && reflectCounts > 0)) {
    OnHitWall(hit);
  } else if (outLineWallLayer.Contains(layer)) {
    HideBullet();
  } else if (layer == zombieLayer && MarkAsHit(hit)) {
    CommonHelper::DoDamageRaycastHit(hit, damage, {damageWeaponType, damageType});
  }
}

void BulletSawBlade::OnHitWall(const Hit& hit) {
  const bool isLeaving = glm::dot(moveDirection, hit.normal) >= 0;
  if (isLeaving) return;
  SpawnEffect(impactPrefab, hit.point);
  moveDirection = glm::reflect(moveDirection, hit.normal);
  enemyHitedIds.clear();
  if (++reflectCounts >= maxReflects) HideBullet();
}

Routine BulletSawBlade::CreateBladeChilds() {
  co_await Seconds(delayCreateChilds);
  if (!isActive || !firedBy) co_return;
  SpawnEffect(splitPrefab, Position());
  const int step = 360 / totalChildCreate;
  for (int i = 1; i <= totalChildCreate; ++i) {
    const auto child =
        SpawnerManager::Instance()->Instantiate(childBladePrefab, Position())->GetComponent<FlyingBullet>();
    child->SetMoveDirection(Rotated({0, 1}, static_cast<float>(step * i)));
    child->SetAttributes(*firedBy);
    child->Active();
  }
}
