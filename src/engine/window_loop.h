#pragma once

#include <chrono>

#include "engine/render/scene_drawer.h"

class Application;

namespace platform {
class Window;
struct InputEvent;
}  // namespace platform

// Plays an application in a window, in real time. The step is fixed: a slow machine takes several steps for each frame
// it draws, up to a limit, and a fast display does not hurry it. Minimised, the application is paused as a phone's is.
class WindowLoop {
 public:
  WindowLoop(Application& application, platform::Window& window, platform::Graphics& graphics);

  // Until the player or the game quits.
  void Run();

 private:
  void Handle(const platform::InputEvent& event);
  void StepToNow();

  Application& application;
  platform::Window& window;
  platform::Graphics& graphics;
  SceneDrawer drawer;
  std::chrono::steady_clock::time_point nextStep;
};
