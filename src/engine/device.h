#pragma once

#include <functional>
#include <string_view>

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/services/stand_ins.h"
#include "platform/settings.h"

// What the game has of the machine it runs on. Whoever starts the Application owns these and may swap any for a
// stand-in; they outlive a restart.
struct Device {
  // That of the running application.
  static Device& Current();

  platform::Preferences& preferences;
  platform::Clock& clock;
  platform::Settings settings;
  // Hands an address to the desktop. Does nothing unless set.
  std::function<void(std::string_view)> openAddress = [](std::string_view) {};
  platform::StandIns standIns{[](const std::string& line) { Log::Info("{}", line); }};
  // The game uses this; only the house-ad presenter and tests look behind it.
  platform::PhoneServices phone = standIns.Services();
};
