#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TextUtil {

// Nothing but white space.
bool Empty(std::string_view text);

template <class T>
std::string ToString(const std::optional<T>& value) {
  return value ? fmt::format("{}", *value) : "null";
}

// How the game writes every amount, the format "N0": rounded, with thousands separators, as in "12,500".
std::string N0(double number);
// The same with two decimals, the format "N2": "1,250.50".
std::string N2(double number);

}  // namespace TextUtil

namespace GameUtilitiesHelper {

// How the game writes every span of time: "04:05", "01:04:05" or "2d, 01:04:05". A negative one is "00:00".
std::string GetTextTime(int seconds);

}  // namespace GameUtilitiesHelper

// Log lines of the form "[TAG] message".
namespace HLog {

void D(std::string_view tag, std::string_view message, bool isEditorOnly = false);
void E(std::string_view tag, std::string_view message, bool isEditorOnly = false);

}  // namespace HLog

// Chatter that only helps while a feature is being written. Every build discards it.
namespace KT_DebugHelper {

inline void Log(std::string_view) {}
inline void LogWarning(std::string_view) {}
void LogError(std::string_view, const auto&...) {}
void LogFormat(std::string_view, const auto&...) {}

}  // namespace KT_DebugHelper
