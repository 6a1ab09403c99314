/*
 * Turns one shot into one or more bullets. Weapon_Common first runs the base's flash, recoil and
 * sound, then ShootBullet, which picks the fire points and directions and hands them to
 * SpawnBullet. That takes a bullet from the spawner, fills it in, and gives Load a last say before
 * the bullet is let go. A gun changes how many bullets fly, and where to, by overriding
 * ShootBullet, and what a bullet carries by overriding Load.
 */
#include "game/player/weapons/projectile_guns.h"

#include "game/core/helpers/motion.h"
#include "game/core/pool/spawner_manager.h"
#include "game/player/bullets/bullet_saw_blade.h"

namespace {
constexpr int kEndlessClips = 10;
}

void Weapon_Common::Handle_Firing() {
  BaseWeapon::Handle_Firing();
  ShootBullet();
}

void Weapon_Common::ShootBullet() { SpawnBullet(*Random::Pick(firePositions)); }

void Weapon_Common::SpawnBullet(const SceneObject& firePoint) { SpawnBullet(firePoint.Position(), firePoint.Up()); }

void Weapon_Common::SpawnBullet(Vec2 position, Vec2 direction) {
  const float angle = KT_RotateHelper::GetAngleByDirection(direction);
  const auto bullet =
      SpawnerManager::Instance()->Instantiate(bulletPrefab, position, angle)->GetComponent<FlyingBullet>();
  bullet->SetMoveDirection(direction);
  // Load has to follow SetAttributes, so that a value special to the gun is not overwritten by the
  // common ones. Active comes last, once the bullet is complete.
  bullet->SetAttributes(*this);
  Load(*bullet);
  bullet->Active();
}

void Weapon_M4A1::OnStart() {
  Weapon_Common::OnStart();
  currentAmmo = RoundsIn(kEndlessClips);
}

void Weapon_M4A1::Refill() {
  Weapon_Common::Refill();
  // Gives back what the last clip took from the total. Since `currentAmmo` alone decides when a
  // gun is empty, this is what keeps the rifle going.
  currentAmmo = RoundsIn(kEndlessClips);
}

void Weapon_AK47::Describe(Fields& fields) {
  Weapon_Common::Describe(fields);
  fields.Optional("zombieThoughCount", zombieThoughCount);
}

void Weapon_AK47::Load(FlyingBullet& bullet) {
  // The limit counts colliders damaged, so passing through 2 zombies means damaging 3. With a
  // `shootThroughMax` of 1 that gives max(1, 2 + 1) = 3, while a larger `shootThroughMax` is kept.
  bullet.shootThroughMax = std::max(shootThroughMax, zombieThoughCount + 1);
}

int Weapon_Minigun::GetShootPositionIndex() {
  // Steps before it returns, so with three barrels the shots use 1, 2, 0, 1 and so on. There must
  // be at least one fire position, or the remainder divides by zero.
  return lastShootPositionIndex = (lastShootPositionIndex + 1) % static_cast<int>(firePositions.size());
}

void Weapon_Minigun::ShootBullet() {
  SpawnBullet(*firePositions[GetShootPositionIndex()]);
  SpawnMuzzleFlash();
}

void Weapon_ShootGun::Describe(Fields& fields) {
  Weapon_Common::Describe(fields);
  fields.Optional("coupleBulletsMax", coupleBulletsMax);
  fields.Optional("angleSpread", angleSpread);
  fields.Optional("boundRangeCollider", boundRangeCollider);
  fields.Optional("limitRange", limitRange);
}

void Weapon_ShootGun::SetBoundRange() {
  if (!boundRangeCollider) return Log::Error("Shotgun : Please add collider range for this weapons");
  // Only the local y changes, so a sideways offset set in the scene is kept.
  boundRangeCollider->SetLocalPosition({boundRangeCollider->LocalPosition().x, limitRange});
}

std::vector<Vec2> Weapon_ShootGun::CalculateSpreadPositions() const {
  std::vector<Vec2> directions;
  // Gives 2 * `coupleBulletsMax` + 1 directions, evenly spaced around the barrel's own. With 1
  // couple and 15 degrees they are -15, 0 and 15; with 2 couples they run from -30 to 30.
  for (int k = -coupleBulletsMax; k <= coupleBulletsMax; ++k) {
    directions.push_back(Rotated(firePositions.front()->Up(), angleSpread * k));
  }
  Random::Shuffle(directions);
  return directions;
}

// One a frame, so that they fly as a cloud and not as a rank.
Routine Weapon_ShootGun::SpawnBullets(std::vector<Vec2> directions) {
  for (const Vec2 direction : directions) {
    // The directions were fixed when the shot began, but the position is read again for each
    // pellet, so the later ones leave from wherever the gun has moved to.
    SpawnBullet(firePositions.front()->Position(), direction);
    co_await Seconds(0.01f);
  }
}

void Weapon_SawBlade::Describe(Fields& fields) {
  Weapon_Common::Describe(fields);
  fields.Optional("totalBladeGunChildCreated", totalBladeGunChildCreated);
}

void Weapon_SawBlade::Load(FlyingBullet& bullet) {
  // A template with any other kind of bullet still fires, but gets no child blades.
  if (auto* blade = bullet.CastTo<BulletSawBlade>()) {
    blade->totalChildCreate = RoundToInt(totalBladeGunChildCreated);
    blade->IsCreateChildBlade = true;
  }
}

void Weapon_Barret_M82A1::Describe(Fields& fields) {
  Weapon_Common::Describe(fields);
  fields.Optional("hitExplosionChance", hitExplosionChance);
  fields.Optional("hitExplosionDamage", hitExplosionDamage);
  fields.Optional("hitExplosionRadius", hitExplosionRadius);
}

void Weapon_AnacondaBlood::Describe(Fields& fields) {
  Weapon_Common::Describe(fields);
  fields.Required("electricRangeAffectPrefab", electricRangeAffectPrefab);
  fields.Required("rangeAffectInfo", rangeAffectInfo);
}

void Weapon_DualMiniUzi::ShootBullet() {
  SpawnBullet(FirePoint());
  // Flipped only after the bullet has left. The base has by then used the same value for the flash
  // and the animation, so all three show the same pistol.
  IsShootLeft = !IsShootLeft;
}

void Weapon_TripleSpirit::ShootingTripleBullet() {
  constexpr std::size_t kBarrels = 3;
  if (firePositions.size() < kBarrels) return Log::Error("Fire positions must over or equal 3, triple dude!");
  for (std::size_t i = 0; i < kBarrels; ++i) {
    const Vec2 muzzle = firePositions[i]->Position();
    // Not normalised, so the barrel's distance from the gun's centre scales the speed too: 0.5
    // units away gives half of it.
    SpawnBullet(muzzle, muzzle - Position());
  }
}
