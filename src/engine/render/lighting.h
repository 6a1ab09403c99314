#pragma once

#include "engine/render/sprite_renderer.h"

// On the camera. While it is enabled, everything behind the sorting layer "Overlay" is only as bright as the ambient
// colour and the Lights on it add up to.
class Lighting : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("ambient", ambient); }

  Color ambient = Color::Black();
};

// A sprite that is never seen itself: it adds its colour to the Lighting, if there is any.
class Light : public SpriteRenderer {};
