#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/core/singleton.h"

// The canvas on which Captain Layover's ink lands. It outlives him, and a stain stays until its own template removes
// it.
class BossKrakenInkSpawner : public InstanceManager<BossKrakenInkSpawner> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  // Flies a pooled blob of the world to one of its slots, where it turns into a stain.
  void Attract(Ref<SceneObject> blob, float unitsPerSecond);
  // A point of the screen.
  Vec2 GetRandomSpawnPosition() const { return Random::Pick(spawnPositions)->Position(); }
  Sprite GetRandomInkSprite() const { return Random::Pick(inkSprites); }
  // At a point of the screen.
  void SpawnInk(Vec2 position) { StartRoutine(Splash(position)); }

 private:
  void OnCreate() override { inkSplashAnimation->SetActive(false); }
  Routine Splash(Vec2 position);
  void SpawnInkOverLay(Vec2 position);

  std::vector<Ref<SceneObject>> spawnPositions;
  Template inkPrefab;
  std::vector<Sprite> inkSprites;
  Ref<SceneObject> inkSplashAnimation;
};
