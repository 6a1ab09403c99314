# The compiler, its warnings, and the switches that the presets set.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Build with clang-19: unset CXX.")
endif()

set(ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation of the platform layer and the engine")
set(GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of the game and the scripted player")
set(SANITIZERS "" CACHE STRING "Comma-separated sanitizers, as -fsanitize takes them")
option(DEVELOPMENT_BUILD "Turn on what only the game's developers should see" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-g1 -Wall -Wextra -Wno-deprecated-declarations -Werror -Wno-missing-field-initializers)

# Upgrading a package gives its headers older times than the build's, which would leave the precompiled header refused
# but never remade.
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

if(SANITIZERS)
  set(SANITIZER_FLAGS -fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Precompiled. None of the project's own headers is here, so editing one never rebuilds everything.
set(COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <numbers> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex>
  <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp>)
