#pragma once

#include <cstdint>
#include <string>

#include "engine/device.h"
#include "platform/http.h"

// One run of the game, from its first scene to its end. Only one exists at a time, and every PerRun static is reset
// when it goes.
class Application {
 public:
  struct Options {
    std::uint64_t seed = 1;
    // Width over height of the device's screen.
    float aspect = 16.f / 9;
  };

  Application(Device& device, const Options& options);
  Application(const Application&) = delete;
  ~Application();

  static Application& Current();

  // Loads the first scene at once.
  void Launch(const std::string& scene);
  // One frame of Time::kStep, without drawing.
  void Step();

  // Asks the program to end after this frame.
  void Quit() { wantsToQuit = true; }
  bool WantsToQuit() const { return wantsToQuit; }

  Device& device;
  // Requests still running when the application ends are dropped unanswered.
  platform::Http web;

 private:
  bool wantsToQuit = false;
};
