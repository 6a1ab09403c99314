/*
 * Works out where the game's files live. FindData() looks for shipped folders relative to the
 * executable, and UserDirectory() places the player's files by the XDG variables or the home
 * folder. TemporaryDirectory ties a scratch folder to an object's lifetime.
 */
#include "platform/paths.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "rooks-stand";

// The installed place wins if both exist. For /usr/bin/game it is /usr/share/rooks-stand/content.
// For /work/build/bin/game, "../.." leads to /work/content and ".." to /work/build/baked.
fs::path FindData(std::string_view name, std::string_view fromBuildTree) {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programFolder.parent_path() / "share" / kFolderName / name;
  const fs::path built = (programFolder / fromBuildTree / name).lexically_normal();
  for (const fs::path& folder : {installed, built}) {
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) return folder;
  }
  throw std::runtime_error(
      fmt::format("Cannot find the game's {} folder at {} or {}.", name, installed.string(), built.string()));
}

fs::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Without a usable HOME the password database decides, and failing that the current folder.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

// The XDG rules have an empty or relative value ignored.
fs::path UserDirectory(const char* variable, std::string_view underHome) {
  const char* value = std::getenv(variable);
  return (value && *value == '/' ? fs::path(value) : HomeDirectory() / underHome) / kFolderName;
}

}  // namespace

fs::path ContentDirectory() { return FindData("content", "../.."); }

fs::path BakedDirectory() { return FindData("baked", ".."); }

fs::path DefaultSaveDirectory() { return UserDirectory("XDG_DATA_HOME", ".local/share"); }

fs::path DefaultSettingsFile() { return UserDirectory("XDG_CONFIG_HOME", ".config") / "settings.json"; }

TemporaryDirectory::TemporaryDirectory() {
  // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
  std::string pattern = (fs::temp_directory_path() / kFolderName).string() + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace platform
