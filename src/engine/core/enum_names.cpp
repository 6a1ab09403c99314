/*
 * Translates between values and names by position: names[i] belongs to values[i], so both lists
 * must keep the same order.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

std::vector<std::string> EnumTable::Split(std::string_view list) {
  std::vector<std::string> words(1);
  for (const char letter : list) {
    if (letter == ',') {
      // Each comma starts a new word, so "RUBY, GOLD" gives two.
      words.emplace_back();
    } else if (letter != ' ') {
      words.back() += letter;
    }
  }
  return words;
}

std::string EnumTable::NameOf(int value) const {
  // Where members share a number, the first listed gives the name.
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}
