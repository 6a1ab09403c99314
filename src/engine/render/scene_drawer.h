#pragma once

#include <filesystem>
#include <memory>

#include "platform/image.h"

namespace platform {
class Graphics;
}

// Draws the running application: the world through the main camera, its lighting and screen effects, and the UI.
// Drawing changes nothing in the game, so frames may go undrawn. A drawer may outlive an application.
class SceneDrawer {
 public:
  explicit SceneDrawer(platform::Graphics& graphics);
  ~SceneDrawer();

  // One frame, ready for Graphics::Present.
  void Draw();
  // Of the last frame.
  int DrawCalls() const;

  // Both draw a frame first.
  platform::Image Capture();
  void SavePng(const std::filesystem::path& file) { Capture().SavePng(file); }

 private:
  class Frame;

  platform::Graphics& graphics;
  std::unique_ptr<Frame> frame;
};
