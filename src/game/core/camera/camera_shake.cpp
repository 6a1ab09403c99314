/*
 * Jolts a camera by rewriting its tilt and its object's rotation each frame around a remembered
 * resting pose, by random angles whose limit shrinks until it runs out and the pose is put back.
 */
#include "game/core/camera/camera_shake.h"

#include "engine/render/camera.h"

void CameraShake::Describe(Fields& fields) { fields.State("decay", decay); }

void CameraShake::ShakeCamera(float decay, float amplitude, Vec3 blockAxis) {
  RememberOrigin();
  shakeRoutine.Stop();
  SetDecay(decay);
  shakeRoutine = StartRoutine(Shake(amplitude, blockAxis));
}

void CameraShake::RememberOrigin() {
  // Taken once only, so a shake that interrupts another still ends at rest and not at a jolted
  // angle.
  if (!originEulerAngle) originEulerAngle = Vec3(GetComponent<Camera>()->tilt, Object().LocalRotation());
}

void CameraShake::SetAngles(Vec3 angles) {
  GetComponent<Camera>()->tilt = {angles.x, angles.y};
  Object().SetLocalRotation(angles.z);
}

Routine CameraShake::Shake(float amplitude, Vec3 blockAxis) {
  while (amplitude > 0 && decay > 0) {
    const auto draw = [&] { return Random::Looks().Range(-amplitude, amplitude); };
    SetAngles(*originEulerAngle + Vec3{draw(), draw(), draw()} * blockAxis);
    // An amplitude of 3 with a decay of 1 gives three jolted frames, within 3, 2 and 1 degrees.
    amplitude -= decay;
    // Not the end of this frame, which comes before it is drawn.
    co_await NextFrame();
  }
  SetAngles(*originEulerAngle);
}
