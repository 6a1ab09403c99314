#pragma once

#include <map>
#include <optional>
#include <string>

// A request for a scene, with texts for that scene to read when it starts.
class Intent {
 public:
  explicit Intent(std::string sceneName = {}) : SceneName(std::move(sceneName)) {}

  // A key is put once. Putting it again is logged as an error and leaves the first value.
  void PutExtra(const std::string& key, std::string value);
  // Empty when there is no such key.
  std::string GetString(const std::string& key) const;
  bool HasExtra(const std::string& key) const { return parameters.contains(key); }
  const std::map<std::string, std::string>& GetExtras() const { return parameters; }

  std::string SceneName;

 private:
  std::map<std::string, std::string> parameters;
};

// Changes the scene, behind the current scene's curtain if it has one, and carries one intent across the change.
namespace SceneLoader {

void Load(const std::string& sceneName, bool clearExistIntent = true);
// These two replace the stored intent.
void Load(const Intent& intent);
void Load(const std::string& sceneName, const std::string& paramKey, const std::string& paramValue);
// Leaves the stored intent alone.
void LoadScene(const std::string& sceneName);

// The stored intent, which may be meant for another scene.
const std::optional<Intent>& GetExtras();
// The stored intent, if it is meant for the active scene.
std::optional<Intent> GetExtrasOfActiveScene();
void PutExtras(const Intent& intent);
void Clear();

}  // namespace SceneLoader
