#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct ParsedPreferences {
  PreferenceValues values;
  int unusableEntries = 0;  // Of the wrong type for their section, or out of range. They are left out.
};

// Reads the text of a save: {"int": {}, "float": {}, "string": {}}. Empty if the text is not one.
std::optional<ParsedPreferences> ParsePreferences(std::string_view text);

std::string FormatPreferences(const PreferenceValues& values);

}  // namespace platform
