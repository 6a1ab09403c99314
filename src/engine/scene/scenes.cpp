/*
 * Records requests for a scene and carries them out at one point, SwitchIfRequested. Load and
 * AllowActivation only set `requested`, so hooks may call them freely while the old objects live
 * on. The switch empties the scene root, copies the new scene's prototype into it and leaves the
 * persistent objects alone.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Scenes {
namespace {

struct State {
  std::string active;
  std::string requested;
  std::string heldBack;
  int loadCount = 0;
  bool isUnloading = false;
  Signal<const std::string&> loaded;
  Signal<const std::string&> unloaded;
};
PerRun<State> state;

const SceneObject& Prototype(const std::string& name) {
  const Template scene = Template::Named("scenes/" + name);
  if (!scene) throw ContentError("content/scenes/" + name + ".yaml: there is no such scene");
  return *scene;
}

// Hooks may create objects as the others go.
void DestroyChildren(SceneObject& root) {
  state->isUnloading = true;
  while (root.ChildCount() > 0) World::Current().DestroyNow(root.Children());
  state->isUnloading = false;
}

}  // namespace

void Load(const std::string& name) {
  // Called only to throw here, at the request, rather than in the middle of the switch.
  Prototype(name);
  state->requested = name;
}

void LoadInBackground(const std::string& name) {
  Prototype(name);
  state->heldBack = name;
}

float BackgroundProgress() { return state->heldBack.empty() ? 0 : 0.9f; }

void AllowActivation() {
  if (!state->heldBack.empty()) state->requested = state->heldBack;
}

const std::string& ActiveName() { return state->active; }
int LoadCount() { return state->loadCount; }
bool IsUnloading() { return state->isUnloading; }
Signal<const std::string&>& Loaded() { return state->loaded; }
Signal<const std::string&>& Unloaded() { return state->unloaded; }

void SwitchIfRequested() {
  if (state->requested.empty()) return;
  World& world = World::Current();
  // A copy, since `requested` is cleared below and a hook may overwrite it before that.
  const std::string name = state->requested;

  DestroyChildren(world.scene);
  if (!state->active.empty()) Guarded("the unloaded notice", [] { state->unloaded(state->active); });

  // Cleared after the old objects have gone, so a request made by their hooks is dropped. One made
  // by the new scene's hooks stays for the next call.
  state->requested.clear();
  state->heldBack.clear();
  state->active = name;
  ++state->loadCount;
  Log::Info("Scene {}", name);
  world.InstantiateChildren(Prototype(name));
  Guarded("the loaded notice", [&] { state->loaded(name); });
  // What the new hooks or the Loaded handlers have doomed goes before the starts, and so gets no
  // OnStart.
  world.RunDestructions();
  world.RunStarts();
}

void UnloadEverything() {
  World& world = World::Current();
  // Hooks that run while one root is emptied may create objects under the other, so both are tried
  // until neither has children.
  while (world.scene.ChildCount() + world.persistent.ChildCount() > 0) {
    DestroyChildren(world.scene);
    DestroyChildren(world.persistent);
  }
}

}  // namespace Scenes
