#pragma once

#include <string_view>

namespace platform {

#ifdef DEVELOPMENT_BUILD
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

// The program's version, such as "1.0.0".
std::string_view Version();

}  // namespace platform
