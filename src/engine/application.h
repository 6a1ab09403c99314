#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/device.h"
#include "platform/http.h"

class SceneObject;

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

  // While the overlay lives the game stands still, unheard and deaf to touches, and so does real time. Only the
  // overlay's UI, updates and unscaled clips go on.
  void SuspendFor(Ref<SceneObject> overlay);
  // For the window's loop, as it is minimised and restored. It holds the sound and raises `onPause`.
  void SetPaused(bool isPaused);
  Signal<bool> onPause;

  // Asks the program to end after this frame.
  void Quit() { wantsToQuit = true; }
  bool WantsToQuit() const { return wantsToQuit; }

  Device& device;
  // Requests still running when the application ends are dropped unanswered.
  platform::Http web;

 private:
  void StepOverlay();

  std::optional<Ref<SceneObject>> overlay;
  bool wantsToQuit = false;
};
