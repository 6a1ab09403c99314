#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Deployment values, from an optional settings.json. With none of them the game is complete and opens no socket.
struct Settings {
  // Where the game's own remote configuration comes from.
  struct Endpoint {
    std::string url;
    int hoursInterval = 0;
    std::string code;    // The cipher's key: 32 characters.
    std::string codeiv;  // Its initialisation vector: 16 characters.
  };

  using RemoteValue = std::variant<bool, double, std::string>;

  std::optional<Endpoint> endpoint;
  std::map<std::string, RemoteValue, std::less<>> remote;  // The remote key-value settings.
  std::map<std::string, std::string, std::less<>> ads;     // Account and unit ids, by name.

  // A remote value, or the fallback if it is missing or of another type.
  int RemoteInt(std::string_view key, int fallback = 0) const;
  float RemoteFloat(std::string_view key, float fallback = 0) const;
  bool RemoteBool(std::string_view key, bool fallback = false) const;
  std::string RemoteString(std::string_view key, std::string_view fallback = {}) const;

  // Each of these throws std::runtime_error with one line that says what is wrong and where.
  static Settings Parse(std::string_view text);
  static Settings Load(const std::filesystem::path& file);
  // Reads DefaultSettingsFile(), which need not exist.
  static Settings LoadDefault();
};

}  // namespace platform
