/*
 * Turns preference values into JSON text and back, with one section for each type. Both directions
 * rest on kSections: parsing passes the section's name to ReadValue(), and formatting picks the
 * section by the variant's index. A single bad entry is counted and skipped, but a wrong overall
 * shape rejects the whole text.
 */
#include "platform/preference_values.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// In the order of PreferenceValue's alternatives.
constexpr std::array<std::string_view, 3> kSections = {"int", "float", "string"};

std::optional<PreferenceValue> ReadValue(std::string_view section, const json& value) {
  if (section == "string" && value.is_string()) return value.get<std::string>();
  if (section == "float" && value.is_number()) return value.get<double>();
  if (section == "int" && value.is_number_integer()) {
    // Compared as a double first, since get<int>() does not check the range. 3000000000 therefore
    // counts as unusable instead of wrapping.
    const double number = value.get<double>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) return value.get<int>();
  }
  return std::nullopt;
}

}  // namespace

std::optional<ParsedPreferences> ParsePreferences(std::string_view text) {
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;

  ParsedPreferences parsed;
  bool hasSection = false;
  for (const std::string_view name : kSections) {
    const auto section = root.find(name);
    if (section == root.end()) continue;
    if (!section->is_object()) return std::nullopt;
    hasSection = true;
    for (const auto& [key, stored] : section->items()) {
      if (auto value = ReadValue(name, stored)) {
        // If a key stands in several sections, the last one read wins: string over float over int.
        parsed.values.insert_or_assign(key, std::move(*value));
      } else {
        ++parsed.unusableEntries;
      }
    }
  }
  if (!hasSection) return std::nullopt;
  return parsed;
}

std::string FormatPreferences(const PreferenceValues& values) {
  json root;
  // Empty sections are written too, because ParsePreferences() rejects an object that has none.
  for (const std::string_view name : kSections) root[name] = json::object();
  for (const auto& [key, value] : values) {
    root[kSections[value.index()]][key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  // Without the replace handler, a string that is not valid UTF-8 would make dump() throw.
  return root.dump(1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
}

}  // namespace platform
