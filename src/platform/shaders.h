#pragma once

#include <glm/vec2.hpp>

#include "platform/graphics.h"

namespace platform {

// The GLSL programs behind Graphics. Each is compiled when it is first used, and goes with the context.
class Shaders {
 public:
  // Where the programs take the members of a Vertex.
  enum Attribute : unsigned { kPosition, kUv, kColor };

  // Both textures and screen positions run downwards, so a target is drawn the other way up from the window.
  void SetProjection(glm::vec2 screenSize, bool toWindow);

  void UsePlain();
  // The mask's texture is expected on unit 1.
  void UseMasked(const Mask& mask);
  void UseEffect(const ScreenEffect& effect);

 private:
  void Use(unsigned& program, const char* fragmentSource);

  unsigned plain = 0;
  unsigned masked = 0;
  unsigned screenEffect = 0;
  glm::vec2 scale{1, 1};
  glm::vec2 offset{0, 0};
};

}  // namespace platform
