#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

// From the pool. An empty template shows nothing.
void SpawnEffect(const Template& effect, Vec2 position);
// The same, at `size` times the size of its template.
void SpawnScaledEffect(const Template& effect, Vec2 position, float size);
// At the top of what was hit.
void SpawnEffectAbove(const Template& effect, const Hit& hit);

// Shakes the main camera, giving it a shaker first if it has none. Does nothing at an amplitude of 0.
void ShakeMainCamera(float decay, float amplitude);

// Plays one of its sounds each time its effect is spawned.
class EffectSound : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  std::vector<Sound> sounds;
  float volumeScale = 1;
  // Keeps a frequent effect from piling up. Use a negative number: the others are taken.
  std::optional<int> channel;
};
