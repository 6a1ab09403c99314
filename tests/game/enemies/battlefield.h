#pragma once

#include "game/core/events.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/waves/paths.h"
#include "game/player/player_controller.h"
#include "support/app_test.h"

// The hero, who cannot die here, behind a defence line at y = -2.5; and a pool that takes back what the tests reuse.
class Battlefield : public AppTest {
 protected:
  Battlefield() {
    Spawn("{Finder: , Camera: }");
    Spawn(R"(
SpawnerManager:
  ObjectPoolMain:
    ObjectPool:
      startupPools:
        enemies: [{template: enemies/parts/ice, size: 1}, {template: enemies/guard, size: 0}]
)");
    Spawn("{layer: DefenceLine, position: [0, -3], BoxCollider: {size: [30, 1]}}");
    hero = Spawn<PlayerController>("extends: player/hero");
    EventManager::Instance().AddListener<OnEnemyDead>([this](const OnEnemyDead&) { ++deaths; });
    EventManager::Instance().AddListener<EnemySpawn>(
        [this](const EnemySpawn& spawn) { spawned.push_back(spawn.enemy); });
    Step();
    hero->SetPlayerHealth(1000);
  }

  // A zombie of that kind, walking from the first point through the others.
  Ref<BaseEnemy> Send(const std::string& kind, std::vector<Vec2> path = {{0, 3}, {0, -2}}) {
    const auto object = SpawnerManager::Instance()->Instantiate(Template::Named("enemies/" + kind), path.front());
    const auto zombie = object->GetComponent<BaseEnemy>();
    SendAlong(*zombie, std::move(path));
    return zombie;
  }
  // One that is attacking when this returns.
  Ref<BaseEnemy> SendToBarricade(const std::string& kind) {
    const auto zombie = Send(kind, {{0, -2.399f}, {0, -2.4f}});
    Step();
    return zombie;
  }
  float HealthLost() const { return hero->maxHealth - hero->Health(); }

  Ref<PlayerController> hero;
  int deaths = 0;
  std::vector<Ref<BaseEnemy>> spawned;
};
