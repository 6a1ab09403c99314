#pragma once

#include <cstdlib>

#include "engine/application.h"
#include "game/game.h"

// An application with an empty world and a save in memory, for one input. A fault in the game is a crash.
struct FuzzedGame {
  explicit FuzzedGame(const platform::Settings& settings) : device{preferences, clock, settings} {
    Log::SetSink([](Log::Level level, std::string_view line) {
      if (level != Log::Level::Fault) return;
      fmt::print(stderr, "{}\n", line);
      std::abort();
    });
    [[maybe_unused]] static const bool isRegistered = (RegisterGameComponents(), true);
  }

  platform::Preferences preferences;
  platform::Clock clock{*platform::ParseLocalTime("2027-01-15T12:00:00")};
  Device device;
  Application application{device, {}};
};
