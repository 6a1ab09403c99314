/*
 * Owns the object trees and runs what happens to them in a frame: creation, copying, destruction,
 * starts and updates. Copies are built under the workshop, where nothing is active, and then
 * linked into place, which sets off their hooks. Destroyed branches move to the graveyard and keep
 * their memory until FreeDestroyed, so pointers held further up the call stack stay valid. Enabled
 * components wait in lists of entries that go stale by themselves, so disabling one needs no
 * search.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/time/time.h"

World& World::Current() {
  static PerRun<World> world;
  return *world;
}

// The other hidden roots stay inactive, so whatever hangs below the workshop, the prototypes or
// the graveyard is inactive too, whatever its own flag says.
World::World() { scene.activeInHierarchy = persistent.activeInHierarchy = true; }

SceneObject& World::Create(std::string name, SceneObject& parent) {
  SceneObject& object = *parent.children.emplace_back(new SceneObject);
  object.name = std::move(name);
  object.parent = &parent;
  object.placeInParent = std::prev(parent.children.end());
  object.activeInHierarchy = parent.activeInHierarchy;
  return object;
}

Component& World::Attach(SceneObject& object, const ComponentType& type) {
  Component& component = *object.components.emplace_back(type.make());
  component.object = &object;
  component.type = &type;
  // Components of prototypes stay out of the index, so that FindAll does not return them.
  if (!object.IsInside(prototypes)) {
    if (index.size() <= type.index) index.resize(type.index + 1);
    component.indexSlot = index[type.index].size();
    index[type.index].push_back(&component);
  }
  return component;
}

void World::Forget(Component& component) {
  component.EmptyHandles();
  if (component.type->index >= index.size()) return;
  auto& ofType = index[component.type->index];
  // A component that was never indexed does not find itself in its slot, and is left alone.
  if (component.indexSlot >= ofType.size() || ofType[component.indexSlot] != &component) return;
  // The last entry fills the gap, so removal takes constant time: to remove slot 1 of 4, the entry
  // in slot 3 moves to slot 1. This breaks the order of age, which is why FindAll sorts by Id.
  ofType.back()->indexSlot = component.indexSlot;
  ofType[component.indexSlot] = ofType.back();
  ofType.pop_back();
}

SceneObject& World::CopyShape(const SceneObject& original, SceneObject& parent, CopyMap& copies) {
  SceneObject& copy = Create(original.name, parent);
  copies[&original] = &copy;
  copy.tag = original.tag;
  copy.isStatic = original.isStatic;
  copy.tint = original.tint;
  copy.layer = original.layer;
  // Plain assignments will do, without Move, because a new object is already marked as moved.
  copy.position = original.position;
  copy.rotation = original.rotation;
  copy.scale = original.scale;
  copy.anchors = original.anchors;
  copy.pivot = original.pivot;
  copy.sizeDelta = original.sizeDelta;
  copy.active = original.active;
  for (const auto& component : original.components) copies[component.get()] = &Attach(copy, *component->type);
  for (const auto& child : original.children) CopyShape(*child, copy, copies);
  return copy;
}

SceneObject& World::CopyTree(const SceneObject& original, const Placement& placement) {
  CopyMap copies;
  // The whole shape must exist before any field is copied, since a field may refer to an object or
  // component later in the tree.
  SceneObject& copy = CopyShape(original, workshop, copies);
  // Inactive children count too; otherwise their components would keep default fields.
  for (const Ref<Component>& from : original.GetComponentsInChildren<Component>(Inactive::Include)) {
    auto* to = static_cast<Component*>(copies.at(from.Get()));
    to->enabled = from->enabled;
    to->type->fields.Copy(to, from.Get(), copies);
  }
  copy.position = placement.position.value_or(copy.position);
  copy.rotation = placement.rotation.value_or(copy.rotation);
  copy.active = placement.active.value_or(copy.active);
  return copy;
}

Ref<SceneObject> World::Instantiate(const SceneObject& original, const Placement& placement) {
  const Ref<SceneObject> copy = CopyTree(original, placement);
  // The fields and the placement are complete by now, so the hooks that this sets off see the
  // finished copy.
  copy->AttachTo(placement.parent);
  return copy;
}

void World::InstantiateChildren(const SceneObject& original) {
  SceneObject& holder = CopyTree(original, {});
  std::vector<Component*> woken;
  // Children() is a snapshot, which the loop needs because Relink takes each root out of the
  // holder's list.
  for (const Ref<SceneObject>& root : holder.Children()) {
    root->Relink(scene);
    root->SpreadActivity(woken);
  }
  holder.DestroyNow();
  // The hooks wait until all roots are in the scene, so the first one can already find objects of
  // the last.
  for (Component* component : woken) component->SyncHooks();
}

void World::DestroyLater(SceneObject& object, float seconds) {
  if (seconds <= 0) object.doomed = true;
  dooms.push_back({object, Time::Now() + seconds});
}

void World::MarkDying(SceneObject& object, std::vector<SceneObject*>& dying) {
  if (object.dying) return;
  object.dying = true;
  dying.push_back(&object);
  for (const auto& child : object.children) MarkDying(*child, dying);
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& tops) {
  std::vector<SceneObject*> dying;
  std::vector<SceneObject*> branches;
  for (const Ref<SceneObject>& top : tops) {
    // An object whose ancestor came earlier in the list is already dying and moves with that
    // ancestor's branch.
    if (!top || top->dying) continue;
    branches.push_back(top.Get());
    MarkDying(*top, dying);
  }
  // Everything is marked as dying before this first hook can run, so IsDoomed answers alike for
  // the whole group.
  for (SceneObject* branch : branches) branch->RefreshActivity();
  for (SceneObject* object : dying) {
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
      if (component->created) component->RunHook(&Component::OnDestroy);
    }
  }
  // Handles are emptied only after the OnDestroy hooks of the whole group, so those hooks can
  // still reach each other's objects.
  for (SceneObject* object : dying) {
    // A hook may have put something new under a dying object.
    if (!object->children.empty()) DestroyNow(object->Children());
    for (const auto& component : object->components) Forget(*component);
    object->EmptyHandles();
  }
  for (SceneObject* branch : branches) branch->Relink(graveyard);
}

void World::RunDestructions() {
  for (bool again = true; again;) {
    std::vector<Ref<SceneObject>> due;
    // The due objects are gathered first and destroyed afterwards, because their hooks may add to
    // `dooms`. Such additions are why the outer loop runs again. Entries whose object has already
    // gone are dropped as well.
    std::erase_if(dooms, [&](const Doom& doom) {
      if (Time::HasReached(doom.time)) due.push_back(doom.object);
      return !doom.object || Time::HasReached(doom.time);
    });
    for (const Ref<SceneObject>& object : due) DestroyNow({object});
    again = !due.empty();
  }
}

// Must not run while a hook or a walk is under way, since those may still hold raw pointers into
// the graveyard.
void World::FreeDestroyed() { graveyard.children.clear(); }

Component* World::Enabled::Get() const {
  // An entry is good for one epoch. Once the component's number has moved on, the old entry reads
  // as null, and the component runs only through the entry made for the new epoch.
  return component && component->enableEpoch == epoch ? component.Get() : nullptr;
}

void World::OnEnabled(Component& component) {
  const Enabled entry{component, component.enableEpoch};
  if (!component.started) unstarted.push_back(entry);
  if (component.updates) updating.push_back(entry);
  if (component.fixedUpdates) fixedUpdating.push_back(entry);
}

void World::RunStarts() {
  while (!unstarted.empty()) {
    // The list is taken whole, so a start that enables more components fills a fresh one, which
    // the outer loop then handles.
    for (const Enabled& entry : std::exchange(unstarted, {})) {
      Component* component = entry.Get();
      // The flag is set before the hook runs, so OnStart cannot run twice even if the component is
      // listed again.
      if (component && !std::exchange(component->started, true)) component->RunHook(&Component::OnStart);
    }
  }
}

// What is enabled during the walk waits for the next one.
void World::RunEach(std::vector<Enabled>& list, void (Component::*hook)(), bool Component::* isWanted) {
  constexpr std::size_t kLookAhead = 8;
  const std::size_t count = list.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // A great crowd outgrows the processor's cache: first the component is fetched, and then its object.
    if (i + kLookAhead < count) {
      Prefetch(list[i + kLookAhead].component.Get());
      if (const Component* soon = list[i + kLookAhead / 2].component.Get()) Prefetch(soon->object);
    }
    Component* component = list[i].Get();
    if (!component) continue;
    // A component that has not started yet misses this walk but keeps its place in the list.
    if (component->started) component->RunHook(hook);
    // The list is reached by index because a hook may append to it and move its storage. The flag
    // is read after the hook, so clearing it there takes the component off.
    if (component->*isWanted) list[kept++] = list[i];
  }
  // Closes the gap and spares what was appended: with a count of 5, 3 kept and 2 added, entries 3
  // and 4 go and 5 remain.
  list.erase(list.begin() + kept, list.begin() + count);
}

void World::RunUpdates() {
  // Catches up in whole steps before the single Update. With a step of 0.02, fixedTime at 1.00 and
  // the clock at 1.05, it runs twice and leaves fixedTime at 1.04.
  for (; Time::HasReached(fixedTime + Time::kStep); fixedTime += Time::kStep) {
    RunEach(fixedUpdating, &Component::FixedUpdate, &Component::fixedUpdates);
  }
  RunEach(updating, &Component::Update, &Component::updates);
}

void World::RunUpdatesInside(const SceneObject& top) {
  for (const Ref<Component>& component : top.GetComponentsInChildren<Component>()) {
    // An earlier Update in this walk may have destroyed or stopped the component, so both are
    // checked just before the call.
    if (component && component->running) component->RunHook(&Component::Update);
  }
}
