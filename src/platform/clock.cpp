/*
 * Supplies local wall-clock time in milliseconds, from the machine or from a virtual start plus
 * the seconds advanced, and takes the date from that same reading.
 */
#include "platform/clock.h"

#include <ctime>
#include <string>

namespace platform {

using namespace std::chrono;

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  const std::string terminated(text);
  std::tm parts{};
  const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (!end || *end != '\0') return std::nullopt;
  // strptime checks the day only against 1 to 31, so 2023-02-31 gets this far and ok() refuses it.
  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  if (!date.ok()) return std::nullopt;
  return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

LocalTime Clock::Now() const {
  if (virtualStart) return *virtualStart + round<milliseconds>(virtualElapsed);
  const system_clock::time_point now = system_clock::now();
  const std::time_t utc = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&utc, &local);
  // Adding the zone's offset turns UTC into local time: at +2 hours, 10:00 becomes 12:00.
  return LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

year_month_day Clock::Today() const { return year_month_day(floor<days>(Now())); }

}  // namespace platform
