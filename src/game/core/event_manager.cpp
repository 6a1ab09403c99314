/*
 * Empties the scene's listeners whenever a scene unloads, and both sets on request, for the
 * instance that callers share.
 */
#include "game/core/event_manager.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

EventManager::EventManager() {
  Scenes::Unloaded().Add([](const std::string&) { Instance().sceneSet.Clear(); });
}

EventManager& EventManager::Instance() {
  static PerRun<EventManager> instance;
  return *instance;
}

void EventManager::RemoveAllListeners() {
  sceneSet.Clear();
  persistentSet.Clear();
}
