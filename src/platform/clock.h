#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace platform {

// A reading of the clock on the wall. It counts from 1970-01-01 00:00 local time, not UTC.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Reads "YYYY-MM-DDTHH:MM:SS". Empty if the text is anything else.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

// The local wall clock: the machine's own, or a virtual one that moves only when told to.
class Clock {
 public:
  Clock() = default;
  explicit Clock(LocalTime virtualStart) : virtualStart(virtualStart) {}

  LocalTime Now() const;
  std::chrono::year_month_day Today() const;

  // Moves a virtual clock, forwards or back. The machine's clock moves by itself and ignores this.
  void Advance(double seconds) { virtualElapsed += std::chrono::duration<double>(seconds); }

 private:
  std::optional<LocalTime> virtualStart;
  std::chrono::duration<double> virtualElapsed{0};
};

}  // namespace platform
