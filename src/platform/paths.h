#pragma once

#include <filesystem>

namespace platform {

// The authored content, and what the build baked from it. Both are found from the running program's own place, in the
// build tree or installed. They throw std::runtime_error, naming where they looked, if the folder is missing.
std::filesystem::path ContentDirectory();
std::filesystem::path BakedDirectory();

// $XDG_DATA_HOME/rooks-stand and $XDG_CONFIG_HOME/rooks-stand/settings.json. Neither need exist.
std::filesystem::path DefaultSaveDirectory();
std::filesystem::path DefaultSettingsFile();

// A new, empty folder that is removed with everything in it when this goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace platform
