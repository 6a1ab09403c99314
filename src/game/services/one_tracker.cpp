/*
 * Keeps a single OneTracker for the run and notes the name of each scene as it loads.
 */
#include "game/services/one_tracker.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace {
PerRun<Ref<OneTracker>> instance;
}

Ref<OneTracker> OneTracker::Instance() {
  if (!*instance) *instance = FindFirst<OneTracker>();
  // OnCreate fills in the instance, so the new component is not assigned here.
  if (!*instance) SceneObject::Create("FireBaseManager")->AddComponent<OneTracker>();
  return *instance;
}

void OneTracker::OnCreate() {
  // A duplicate removes its whole object and returns before it subscribes to scene loads.
  if (*instance && *instance != this) return Object().DestroyNow();
  *instance = this;
  Object().KeepAcrossScenes();
  Scenes::Loaded().Add(this, [this](const std::string& name) { sceneName = name; });
}
