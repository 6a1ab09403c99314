#pragma once

#include <string_view>

namespace platform {

#ifdef DEVELOPMENT_BUILD
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

// What the store and the configuration endpoint know the game by.
inline constexpr std::string_view kApplicationId = "games.rooksstand";

// The program's version, such as "1.0.0".
std::string_view Version();

}  // namespace platform
