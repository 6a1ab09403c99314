#pragma once

#include <optional>

#include "engine/prelude.h"

// Shakes the camera on its object when something heavy hits.
class CameraShake : public Component {
 public:
  void Describe(Fields& fields) override;

  // Replaces a running shake. The amplitude is in degrees and falls by `decay` each frame; `blockAxis` weighs the
  // three axes.
  void ShakeCamera(float decay, float amplitude, Vec3 blockAxis = {1, 1, 0});
  void SetDecay(float amount) { decay = amount; }

 private:
  void OnStart() override { RememberOrigin(); }
  void RememberOrigin();
  void SetAngles(Vec3 angles);
  Routine Shake(float amplitude, Vec3 blockAxis);

  std::optional<Vec3> originEulerAngle;
  float decay = 0;
  RoutineHandle shakeRoutine;
};
