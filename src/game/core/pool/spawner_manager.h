#pragma once

#include "game/core/singleton.h"

class ObjectPool;

// Where the game takes its short-lived objects from and gives them back. It lasts for the run, and makes a fresh
// ObjectPool for each scene.
class SpawnerManager : public PersistentSceneSingleton<SpawnerManager> {
 public:
  void Describe(Fields& fields) override;

  // Each throws for an empty template.
  Ref<SceneObject> Instantiate(const Template& original, Vec2 position = {}, float rotation = 0);
  Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent, Vec2 localPosition);
  // Back to the pool, or destroyed if it is not out of it. An empty Ref is ignored.
  void Destroy(Ref<SceneObject> object);
  void RecycleAll();

  ObjectPool& Pooler();

 private:
  void Init() override;
  void CreatePool();

  // Without it, nothing is pooled.
  Template ObjectPoolMain;
  Ref<ObjectPool> pooler;
};
