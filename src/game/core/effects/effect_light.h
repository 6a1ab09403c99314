#pragma once

#include "game/core/effects/light_twinkle.h"

// The light that an effect casts in a dark level.
class EffectLight {
 public:
  // Declares `lightTemplate` and `lightInformation` as fields of the component that holds it.
  void DescribeIn(Fields& fields);

  // Does nothing unless the level is dark.
  void Spawn(Vec2 position);
  void Hide();

  LightTwinkleInformation lightInformation;

 private:
  Template lightTemplate;
  Ref<LightTwinkle> lightTwink;
  int lighting = 0;
};
