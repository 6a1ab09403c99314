/*
 * Lends out copies of pooled templates and takes them back. A pooled copy moves from its
 * template's free list to spawnedObjects on Spawn and returns to the back of that list on Recycle.
 * Enabling and disabling a copy can run hooks that call back into the pool, so the records are
 * updated before those steps.
 */
#include "game/core/pool/object_pool.h"

void ObjectPool::Describe(Fields& fields) {
  fields.Optional("startupPools", startupPools);
  fields.Optional("startupPoolMode", startupPoolMode);
}

void ObjectPool::OnCreate() {
  if (startupPoolMode == StartupPoolMode::Create) CreateStartupPools();
}

void ObjectPool::OnStart() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  // Start-up pools are made once, however often this is called.
  if (std::exchange(startupPoolsCreated, true)) return;
  for (const auto& [group, elements] : startupPools) {
    for (const PoolElement& element : elements) CreatePool(element.original, element.size);
  }
}

void ObjectPool::CreatePool(const Template& original, int initialPoolSize) {
  // A template listed twice keeps the size of its first entry, so 5 and then 10 makes 5 copies.
  if (!original || pooledObjects.contains(&*original)) return;
  // Loans keep a pointer to this list. That holds because an unordered_map does not move its
  // elements on rehash and no entry is erased.
  FreeList& list = pooledObjects[&*original];
  for (int i = 0; i < initialPoolSize; ++i) {
    list.push_back(Instantiate(original, {.parent = Object(), .active = false}));
  }
}

Ref<SceneObject> ObjectPool::TakeFree(FreeList& list) {
  while (!list.empty()) {
    const Ref<SceneObject> copy = list.front();
    list.pop_front();
    // A copy may have been destroyed elsewhere while it waited here, so dead ones are dropped
    // until a live one turns up.
    if (copy && !copy->IsDoomed()) return copy;
  }
  return {};
}

Ref<SceneObject> ObjectPool::Spawn(const Template& original, Ref<SceneObject> parent, Vec2 position, float rotation) {
  const auto found = pooledObjects.find(&*original);
  if (found == pooledObjects.end()) {
    return Instantiate(original, {.parent = parent, .position = position, .rotation = rotation});
  }

  FreeList& home = found->second;
  Ref<SceneObject> copy = TakeFree(home);
  // Made inactive so that it is placed and recorded before it is enabled.
  if (!copy) copy = Instantiate(original, {.active = false});
  copy->AttachTo(parent);
  copy->SetLocalPosition(position);
  copy->SetLocalRotation(rotation);
  // A copy that left its last parent took that parent's scale with it, which must not pile up from loan to loan.
  if (parent) copy->SetLocalScale(original->LocalScale());
  // Recorded first, as its hooks may give it straight back.
  spawnedObjects[copy->Id()] = {copy, &home};
  copy->SetActive(true);
  return copy;
}

void ObjectPool::Recycle(Ref<SceneObject> object) {
  if (!object) return;
  // The loan is removed before the copy is disabled, so a nested call for the same object finds no
  // loan.
  const auto loan = spawnedObjects.extract(object->Id());
  if (!loan) return object->Destroy();
  object->SetActive(false);
  // Disabling may have destroyed the object.
  if (!object) return;
  object->AttachTo(Object());
  loan.mapped().home->push_back(object);
}

void ObjectPool::RecycleAll() {
  // Drops loans whose copies no longer exist.
  std::erase_if(spawnedObjects, [](const auto& entry) { return !entry.second.copy; });
  // Returning one copy may return another, which must not be returned twice.
  for (const auto& [id, loan] : std::map(spawnedObjects)) {
    if (IsSpawned(loan.copy)) Recycle(loan.copy);
  }
}

void ObjectPool::RecycleAll(const Template& original) {
  for (const auto& copy : GetSpawned(original)) {
    if (IsSpawned(copy)) Recycle(copy);
  }
}

// Empties the free list but keeps its entry, so the template stays pooled and the next Spawn makes
// a new copy.
void ObjectPool::DestroyPooled(const Template& original) {
  const auto found = pooledObjects.find(&*original);
  if (found == pooledObjects.end()) return;
  while (const auto copy = TakeFree(found->second)) copy->Destroy();
}

void ObjectPool::DestroyAll(const Template& original) {
  // Recycling first puts the lent copies on the free list, where the next call destroys them too.
  RecycleAll(original);
  DestroyPooled(original);
}

ObjectPool::Objects ObjectPool::GetPooled(const Template& original) const {
  const auto found = pooledObjects.find(&*original);
  return found == pooledObjects.end() ? Objects() : Objects(found->second.begin(), found->second.end());
}

ObjectPool::Objects ObjectPool::GetSpawned(const Template& original) const {
  Objects copies;
  const auto found = pooledObjects.find(&*original);
  if (found == pooledObjects.end()) return copies;
  for (const auto& [id, loan] : spawnedObjects) {
    // The list's address tells which template a copy came from.
    if (loan.copy && loan.home == &found->second) copies.push_back(loan.copy);
  }
  return copies;
}

int ObjectPool::CountAllPooled() const {
  std::size_t count = 0;
  for (const auto& [prototype, list] : pooledObjects) count += list.size();
  return static_cast<int>(count);
}
