#pragma once

#include "engine/scene/scene_object.h"

// Effects on the camera. While enabled, they act on everything behind the sorting layer "UI".
class ScreenEffect : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("strength", strength); }

  // From 0 to 1.
  float strength = 1;
};

// The jitter and tearing of a tape being rewound.
class GlitchEffect : public ScreenEffect {};

class GrayscaleEffect : public ScreenEffect {};
