#include "playtest/crowd.h"

#include "engine/render/particle_system.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/waves/zombie_wave.h"
#include "game/player/bullets/base_bullet.h"
#include "game/player/weapons/base_weapon.h"

namespace playtest {
namespace {

// World units. Two hundred zombies have the room of a level's field, and stand far enough from the firing line for
// their wounds to make nearly all the particles that are wanted.
constexpr float kFiringLine = 50;
constexpr float kWidthPerZombie = 18.f / 200;
constexpr float kFrontRank = 24;
constexpr float kBackRank = 30;
constexpr float kBackWall = 36;
constexpr float kHealthFactor = 10;

// Straight from the index: sorting thousands of systems between two steps would leave the next one a cold cache.
int CountParticles() {
  std::size_t count = 0;
  for (Component* system : World::Current().Index()[ComponentType::Of<ParticleSystem>().index]) {
    count += system->CastTo<ParticleSystem>()->particles.size();
  }
  return static_cast<int>(count);
}

}  // namespace

Crowd::Crowd(const Census& wanted) : wanted(wanted), width(kWidthPerZombie * wanted.zombies) {
  Instantiate(Template::FromText(fmt::format("{{layer: Wall, BoxCollider: {{size: [{}, 5]}}}}", 2 * width)),
              {.position = Vec2{0, kFiringLine + kBackWall}});
  while (std::ssize(zombies) < wanted.zombies) zombies.push_back(SendZombie());
  // Strung out, so that they do not all land in one frame.
  while (std::ssize(bullets) < wanted.bullets) bullets.push_back(Fire(random.Range(0.f, kFrontRank)));
}

Vec2 Crowd::AnywhereAt(float distance) { return {random.Range(-width, width) / 2, kFiringLine + distance}; }

Ref<BaseEnemy> Crowd::SendZombie() {
  const Template look = Template::Named("enemies/normal")->GetComponent<ZombieMultiSkins>()->GetRandomZombiePrefab();
  const Vec2 start = AnywhereAt(random.Range(kFrontRank, kBackRank));
  const auto zombie = Instantiate(look, {.position = start})->GetComponent<BaseEnemy>();
  zombie->MultilpleHealth(kHealthFactor);
  zombie->GetComponent<WaypointsEnemyMover>()->waypoints = {start, {start.x, kFiringLine}};
  zombie->ActiveEnemy();
  return zombie;
}

Ref<FlyingBullet> Crowd::Fire(float headStart) {
  const Template round = Template::Named("bullets/bullet");
  const auto gun = Template::Named("guns/carbine")->GetComponent<BaseWeapon>();
  const auto bullet =
      SpawnerManager::Instance()->Instantiate(round, AnywhereAt(headStart))->GetComponent<FlyingBullet>();
  bullet->SetMoveDirection({0, 1});
  bullet->SetAttributes(*gun);
  bullet->Active();
  return bullet;
}

void Crowd::Reinforce() {
  for (Ref<BaseEnemy>& zombie : zombies) {
    if (!zombie || zombie->IsGone()) zombie = SendZombie();
  }
  // All the spent ones go first, since the pool hands the same bullets out again.
  hits += static_cast<int>(std::erase_if(bullets, [](const auto& bullet) { return !bullet->IsActive(); }));
  while (std::ssize(bullets) < wanted.bullets) bullets.push_back(Fire(0));
}

void Crowd::AddSmoke() {
  const Template smoke = Template::Named("effects/smoke");
  const int puff = smoke->GetComponent<ParticleSystem>()->burst;
  for (int missing = wanted.particles - CountParticles(); missing > 0; missing -= puff) {
    SpawnerManager::Instance()->Instantiate(smoke, AnywhereAt(kFrontRank));
  }
}

Crowd::Census Crowd::Count() const {
  Census found{.particles = CountParticles()};
  for (const auto& zombie : FindAll<BaseEnemy>()) found.zombies += !zombie->IsGone();
  for (const auto& bullet : FindAll<FlyingBullet>()) found.bullets += bullet->IsActive();
  return found;
}

}  // namespace playtest
