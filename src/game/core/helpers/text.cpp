/*
 * Formats numbers and time spans for display, and writes tagged log lines. N2 builds on N0 for its
 * whole part, so both group thousands alike.
 */
#include "game/core/helpers/text.h"

#include <cmath>

#include "engine/core/log.h"

bool TextUtil::Empty(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

std::string TextUtil::N0(double number) {
  const double whole = std::round(number);
  std::string digits = fmt::format("{:.0f}", std::abs(whole));
  // Works from the right, so earlier insertions do not shift later places: 1234568 becomes
  // 1234,568 and then 1,234,568.
  for (int place = static_cast<int>(digits.size()) - 3; place > 0; place -= 3) digits.insert(place, ",");
  return whole < 0 ? "-" + digits : digits;
}

std::string TextUtil::N2(double number) {
  // Rounding comes before the split so that it carries: 1.999 becomes 200 hundredths and prints
  // 2.00. The sign is left off when nothing remains, as with -0.004.
  const double hundredths = std::round(std::abs(number) * 100);
  const char* sign = number < 0 && hundredths > 0 ? "-" : "";
  return fmt::format("{}{}.{:02.0f}", sign, N0(std::floor(hundredths / 100)), std::fmod(hundredths, 100));
}

std::string GameUtilitiesHelper::GetTextTime(int seconds) {
  seconds = std::max(seconds, 0);
  const int days = seconds / 86400;
  // Hours past whole days: 176645 seconds is 49 hours, shown as "2d, 01:04:05".
  const int hours = seconds / 3600 % 24;
  const std::string clock = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  if (days > 0) return fmt::format("{}d, {:02}:{}", days, hours, clock);
  return hours > 0 ? fmt::format("{:02}:{}", hours, clock) : clock;
}

void HLog::D(std::string_view tag, std::string_view message, bool isEditorOnly) {
  // Lines marked isEditorOnly are discarded.
  if (!isEditorOnly) Log::Info("[{}] {}", tag, message);
}

void HLog::E(std::string_view tag, std::string_view message, bool isEditorOnly) {
  if (!isEditorOnly) Log::Error("[{}] {}", tag, message);
}
