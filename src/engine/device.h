#pragma once

#include <functional>
#include <string_view>

#include "platform/clock.h"
#include "platform/preferences.h"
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
};
