/*
 * Changes scenes and keeps a single intent for the scene that follows. The intent is stored before
 * the change begins, because the receiving scene reads it on its own start. Reading does not use
 * it up: it stays until it is cleared or replaced.
 */
#include "game/core/scenes/scene_loader.h"

#include "engine/scene/scenes.h"
#include "game/core/scenes/loading_controller.h"

void Intent::PutExtra(const std::string& key, std::string value) {
  if (!parameters.emplace(key, std::move(value)).second) Log::Error("The intent already holds the extra {}", key);
}

std::string Intent::GetString(const std::string& key) const { return HasExtra(key) ? parameters.at(key) : ""; }

namespace SceneLoader {
namespace {
PerRun<std::optional<Intent>> stored;
}

void Load(const std::string& sceneName, bool clearExistIntent) {
  // Keeps the next scene from acting on an older request.
  if (clearExistIntent) Clear();
  LoadScene(sceneName);
}

void Load(const Intent& intent) {
  PutExtras(intent);
  LoadScene(intent.SceneName);
}

void Load(const std::string& sceneName, const std::string& paramKey, const std::string& paramValue) {
  Intent intent(sceneName);
  intent.PutExtra(paramKey, paramValue);
  Load(intent);
}

void LoadScene(const std::string& sceneName) {
  if (const auto curtain = LoadingController::Instance()) return curtain->Loading(sceneName);
  Scenes::Load(sceneName);
}

const std::optional<Intent>& GetExtras() { return *stored; }

std::optional<Intent> GetExtrasOfActiveScene() {
  // An intent stored for "MainMenu" gives nothing while another scene is active, but remains
  // stored.
  return GetExtras() && GetExtras()->SceneName == Scenes::ActiveName() ? GetExtras() : std::nullopt;
}

void PutExtras(const Intent& intent) { *stored = intent; }
void Clear() { stored->reset(); }

}  // namespace SceneLoader
