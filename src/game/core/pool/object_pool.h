#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prelude.h"

// Manual leaves it to a call of CreateStartupPools.
enum class StartupPoolMode { Create, Start, Manual };
ENUM_NAMES(StartupPoolMode, Create, Start, Manual)

struct PoolElement {
  void Describe(Fields& fields) {
    fields.Required("template", original);
    fields.Optional("size", size);
  }

  Template original;
  // How many copies are made at the start. The pool grows past it at need.
  int size = 0;
};

// Inactive copies of short-lived objects, ready to be handed out again. It belongs to one scene. Only the templates of
// its start-up list are pooled; a copy of any other is made when asked for and destroyed when returned.
class ObjectPool : public Component {
 public:
  using Objects = std::vector<Ref<SceneObject>>;

  void Describe(Fields& fields) override;

  // The placement is local to the parent. Nothing else of a used copy is reset: it restarts itself when enabled.
  Ref<SceneObject> Spawn(const Template& original, Ref<SceneObject> parent = {}, Vec2 position = {},
                         float rotation = 0);
  // Destroys what is not out of this pool.
  void Recycle(Ref<SceneObject> object);
  void RecycleAll();
  void RecycleAll(const Template& original);

  void CreatePool(const Template& original, int initialPoolSize);
  void CreateStartupPools();
  void DestroyPooled(const Template& original);
  void DestroyAll(const Template& original);

  bool IsSpawned(Ref<SceneObject> object) const { return object && spawnedObjects.contains(object->Id()); }
  Objects GetPooled(const Template& original) const;
  Objects GetSpawned(const Template& original) const;
  int CountPooled(const Template& original) const { return static_cast<int>(GetPooled(original).size()); }
  int CountSpawned(const Template& original) const { return static_cast<int>(GetSpawned(original).size()); }
  int CountAllPooled() const;

 private:
  // Oldest first.
  using FreeList = std::deque<Ref<SceneObject>>;
  struct Loan {
    Ref<SceneObject> copy;
    FreeList* home;
  };

  void OnCreate() override;
  void OnStart() override;
  static Ref<SceneObject> TakeFree(FreeList& list);

  StartupPoolMode startupPoolMode = StartupPoolMode::Create;
  // In named groups, so that each area of the game keeps its own.
  std::map<std::string, std::vector<PoolElement>> startupPools;
  bool startupPoolsCreated = false;
  // By the template's prototype.
  std::unordered_map<const SceneObject*, FreeList> pooledObjects;
  // By id, so that they come back in the same order in every run.
  std::map<int, Loan> spawnedObjects;
};
