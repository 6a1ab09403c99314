/*
 * Reads the device's local clock and reduces it to whole seconds since a fixed start, or to a date
 * stamp.
 */
#include "game/core/helpers/clocks.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/device.h"

namespace {

int WholeSeconds(std::chrono::duration<double> span) { return TruncateToInt(span.count()); }

}  // namespace

int TimeUtilities::GetTotalSeconds2017() {
  using namespace std::chrono;
  // Both sides are local times, so no zone conversion is needed. At 00:01:30 on 2 September 2017
  // this gives 86490.
  return WholeSeconds(Device::Current().clock.Now() - local_days(2017y / September / 1));
}

int GameUtilitiesHelper::GetTimeStamp(platform::LocalTime from) { return WholeSeconds(from.time_since_epoch()); }

int GameUtilitiesHelper::GetCurrentTimeStamp() { return GetTimeStamp(Device::Current().clock.Now()); }

std::string TimeUtilities::GetDateStamp() {
  const auto today = Device::Current().clock.Today();
  // Zero padding keeps the stamp at eight characters: 5 March 2024 becomes "03052024".
  return fmt::format("{:02}{:02}{:04}", unsigned(today.month()), unsigned(today.day()), int(today.year()));
}
