/*
 * Routes requests for short-lived objects to the current scene's ObjectPool. The pool is made when
 * a scene has loaded or at the first request, whichever comes first, and CreatePool does nothing
 * while one is alive.
 */
#include "game/core/pool/spawner_manager.h"

#include "engine/scene/scenes.h"
#include "game/core/pool/object_pool.h"

void SpawnerManager::Describe(Fields& fields) { fields.Optional("ObjectPoolMain", ObjectPoolMain); }

void SpawnerManager::Init() {
  Scenes::Loaded().Add(this, [this](const std::string&) { CreatePool(); });
}

void SpawnerManager::CreatePool() {
  // The Ref turns empty when the pool is destroyed, which lets the next scene get its own.
  if (pooler) return;
  // The leading :: is needed because this class's own Instantiate hides the global one.
  pooler = ObjectPoolMain ? ::Instantiate(ObjectPoolMain)->GetComponent<ObjectPool>()
                          : SceneObject::Create("ObjectPool")->AddComponent<ObjectPool>();
}

ObjectPool& SpawnerManager::Pooler() {
  CreatePool();
  return *pooler;
}

Ref<SceneObject> SpawnerManager::Instantiate(const Template& original, Vec2 position, float rotation) {
  return Pooler().Spawn(original, {}, position, rotation);
}

Ref<SceneObject> SpawnerManager::Instantiate(const Template& original, Ref<SceneObject> parent, Vec2 localPosition) {
  return Pooler().Spawn(original, parent, localPosition);
}

void SpawnerManager::Destroy(Ref<SceneObject> object) {
  if (!object) return;
  // While a scene goes there is nothing to keep, and no pool should be made for it.
  if (!pooler || Scenes::IsUnloading()) return object->Destroy();
  pooler->Recycle(object);
}

void SpawnerManager::RecycleAll() { Pooler().RecycleAll(); }
