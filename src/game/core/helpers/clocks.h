#pragma once

#include <string>

#include "platform/clock.h"

// The game's clocks count whole seconds on the local wall clock, not UTC.

namespace TimeUtilities {
// Since 2017-09-01, for cool-downs. Never put it in a float, which cannot hold it to the second.
int GetTotalSeconds2017();
// Today as the save writes a date: "MMddyyyy".
std::string GetDateStamp();
}  // namespace TimeUtilities

namespace GameUtilitiesHelper {
// Since 1970-01-01.
int GetTimeStamp(platform::LocalTime from);
int GetCurrentTimeStamp();
}  // namespace GameUtilitiesHelper

namespace KTUtilities {
using GameUtilitiesHelper::GetCurrentTimeStamp;
}  // namespace KTUtilities
