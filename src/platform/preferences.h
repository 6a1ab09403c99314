#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/preference_values.h"

namespace platform {

class SaveFile;

// The key-value store that holds everything the player keeps. A key has one value of one type: reading it as another
// type gives the fallback. The game never asks for a save; the store takes a whole snapshot between frames, so that a
// price and its item are saved together or not at all.
class Preferences {
 public:
  // A store that lives in memory only.
  Preferences();

  // A store kept as prefs.json in the folder, which is created if need be. Throws std::runtime_error, worded for the
  // player, if the save cannot be read or another copy of the game is using it.
  explicit Preferences(const std::filesystem::path& folder);

  // Saves what is still unsaved, unless an exception is cutting a frame short.
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  // A float at the precision it is stored with, which time stamps need.
  double GetDouble(std::string_view key, double fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, double value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const PreferenceValues& Values() const { return values; }

  // Call between frames. Hands any changes to a thread that writes them within half a second.
  void Flush();

  // Flushes and waits for the disk. False if the write failed.
  bool SaveNow();

  // What the player should be told (a damaged save, a failed write) since the last call.
  std::vector<std::string> TakeMessages();

 private:
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);

  PreferenceValues values;
  bool changed = false;
  std::unique_ptr<SaveFile> file;
};

}  // namespace platform
