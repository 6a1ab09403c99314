#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/enum_names.h"

// A member written as its number or its name. Throws for anything else.
template <class Enum>
Enum EnumFromJson(const nlohmann::json& json) {
  const auto member =
      json.is_string() ? EnumFromName<Enum>(json.get<std::string>()) : EnumFromInt<Enum>(json.get<int>());
  if (!member) throw std::invalid_argument("unknown value " + json.dump());
  return *member;
}
