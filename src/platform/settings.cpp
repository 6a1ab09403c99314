/*
 * Reads the settings from JSON and answers typed questions about their remote values. LoadDefault
 * finds the file, Load reads it, and Parse checks each section and throws on the first thing it
 * does not accept. Load then adds the file's name to the reason. The Remote getters never throw
 * over a bad value: one that is missing, of another type or out of range gives the caller's
 * fallback.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/paths.h"

namespace platform {
namespace {

using nlohmann::json;

// The most whole hours whose seconds still fit an int: 596523 hours are 2147482800 seconds, and
// one more would overflow.
constexpr int kMaxHoursInterval = std::numeric_limits<int>::max() / 3600;

// Messages name the value and never quote it, since it may be a key.
void Require(bool holds, std::string_view name, std::string_view expectation) {
  if (!holds) throw std::runtime_error(fmt::format("{:?} must be {}", name, expectation));
}

void RequireKnownMembers(const json& object, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : object.items()) {
    if (std::ranges::count(known, name) == 0) throw std::runtime_error(fmt::format("unknown setting {:?}", name));
  }
}

// A member that is missing or not a string reads as no text, and the caller's checks refuse it: a
// missing "code" has 0 characters where 32 are required.
std::string StringMember(const json& object, std::string_view name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

Settings::Endpoint ReadEndpoint(const json& object) {
  RequireKnownMembers(object, {"url", "hoursInterval", "code", "codeiv"});
  Settings::Endpoint endpoint{.url = StringMember(object, "url"),
                              .code = StringMember(object, "code"),
                              .codeiv = StringMember(object, "codeiv")};
  Require(IsWebAddress(endpoint.url), "endpoint.url", "an http or https address");
  // size() counts bytes, so a character outside ASCII counts as more than one.
  Require(endpoint.code.size() == 32, "endpoint.code", "a text of 32 characters");
  Require(endpoint.codeiv.size() == 16, "endpoint.codeiv", "a text of 16 characters");
  if (const auto hours = object.find("hoursInterval"); hours != object.end()) {
    // Only a number written whole and without a sign passes, so -1 and 1.5 are refused. Comparing
    // as double keeps a huge value from wrapping round before it is checked.
    Require(hours->is_number_unsigned() && hours->get<double>() <= kMaxHoursInterval, "endpoint.hoursInterval",
            fmt::format("a whole number from 0 to {}", kMaxHoursInterval));
    endpoint.hoursInterval = hours->get<int>();
  }
  return endpoint;
}

Settings::RemoteValue ReadRemoteValue(const std::string& name, const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Whole numbers become double too, so RemoteInt and RemoteFloat can read the same entry.
  if (value.is_number()) return value.get<double>();
  Require(value.is_string(), "remote." + name, "a number, a text, true or false");
  return value.get<std::string>();
}

json ParseJson(std::string_view text) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    throw std::runtime_error(
        fmt::format("not valid JSON at line {}", 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n')));
  } catch (const json::out_of_range&) {
    throw std::runtime_error("a number is too large");
  }
}

template <typename T>
const T* FindRemote(const Settings& settings, std::string_view key) {
  const auto found = settings.remote.find(key);
  // get_if gives null for another type, so a wrongly typed value looks the same as a missing one.
  // The pointer leads into `settings` and lasts only as long as that entry.
  return found == settings.remote.end() ? nullptr : std::get_if<T>(&found->second);
}

template <typename T>
T RemoteNumber(const Settings& settings, std::string_view key, T fallback) {
  const double* value = FindRemote<double>(settings, key);
  // The range is checked before the cast, which would be undefined outside it. For int, 3e9 gives
  // the fallback and 2.9 becomes 2. It has to be lowest(), since min() of a float is a small
  // positive number.
  const bool fits = value && *value >= std::numeric_limits<T>::lowest() && *value <= std::numeric_limits<T>::max();
  return fits ? static_cast<T>(*value) : fallback;
}

}  // namespace

int Settings::RemoteInt(std::string_view key, int fallback) const { return RemoteNumber(*this, key, fallback); }

float Settings::RemoteFloat(std::string_view key, float fallback) const { return RemoteNumber(*this, key, fallback); }

bool Settings::RemoteBool(std::string_view key, bool fallback) const {
  const bool* value = FindRemote<bool>(*this, key);
  return value ? *value : fallback;
}

std::string Settings::RemoteString(std::string_view key, std::string_view fallback) const {
  const std::string* value = FindRemote<std::string>(*this, key);
  return value ? *value : std::string(fallback);
}

Settings Settings::Parse(std::string_view text) {
  const json root = ParseJson(text);
  if (!root.is_object()) throw std::runtime_error("not a JSON object");
  RequireKnownMembers(root, {"endpoint", "remote", "ads"});

  Settings settings;
  for (const auto& [sectionName, section] : root.items()) {
    Require(section.is_object(), sectionName, "an object");
    if (sectionName == "endpoint") {
      settings.endpoint = ReadEndpoint(section);
    } else if (sectionName == "remote") {
      for (const auto& [name, value] : section.items()) settings.remote[name] = ReadRemoteValue(name, value);
    } else {
      for (const auto& [name, value] : section.items()) {
        Require(value.is_string(), "ads." + name, "a text");
        settings.ads[name] = value.get<std::string>();
      }
    }
  }
  return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
  std::string reason = "no such file";
  try {
    // When ReadFile gives nothing, control falls through to the throw with the first reason, "no
    // such file".
    if (const std::optional<std::string> text = ReadFile(file)) return Parse(*text);
  } catch (const std::system_error& error) {
    reason = error.code().message();
  } catch (const std::runtime_error& error) {
    reason = error.what();
  }
  throw std::runtime_error(fmt::format("Cannot read the settings in {}: {}.", file.string(), reason));
}

Settings Settings::LoadDefault() {
  const std::filesystem::path file = DefaultSettingsFile();
  std::error_code ignored;
  // With an error code exists() does not throw but answers false, so a file that cannot be looked
  // up gives the default settings. One that exists but is invalid still throws from Load.
  return std::filesystem::exists(file, ignored) ? Load(file) : Settings();
}

}  // namespace platform
