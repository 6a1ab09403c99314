#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The members of one enumeration with their names. Made by ENUM_NAMES.
class EnumTable {
 public:
  template <class Enum>
  EnumTable(std::string_view commaSeparatedNames, std::initializer_list<Enum> members)
      : names(Split(commaSeparatedNames)) {
    for (const Enum member : members) values.push_back(static_cast<int>(member));
  }

  // A value that is no member is written as its number.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

  std::vector<std::string> names;
  std::vector<int> values;

 private:
  static std::vector<std::string> Split(std::string_view list);
};

#define ENUM_NAMES_TEXT(...) #__VA_ARGS__

// Lets content and logs name an enumeration's members. Write it after the enumeration, at namespace scope:
//   ENUM_NAMES(MoneyType, RUBY, GOLD)
#define ENUM_NAMES(Enum, ...)                                                  \
  inline const EnumTable& EnumTableOf(Enum) {                                  \
    using enum Enum;                                                           \
    static const EnumTable table(ENUM_NAMES_TEXT(__VA_ARGS__), {__VA_ARGS__}); \
    return table;                                                              \
  }

template <class Enum>
std::string EnumName(Enum value) {
  return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  const auto value = EnumTableOf(Enum{}).ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumMembers() {
  std::vector<Enum> members;
  for (const int value : EnumTableOf(Enum{}).values) members.push_back(static_cast<Enum>(value));
  return members;
}

// Empty for a number that is no member, as a stored one may be.
template <class Enum>
std::optional<Enum> EnumFromInt(int value) {
  for (const int member : EnumTableOf(Enum{}).values) {
    if (member == value) return static_cast<Enum>(value);
  }
  return std::nullopt;
}
