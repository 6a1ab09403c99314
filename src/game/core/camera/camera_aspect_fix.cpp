/*
 * Fits a camera to the design's shape once, at start, either by showing more of the scene or by
 * overriding the aspect.
 */
#include "game/core/camera/camera_aspect_fix.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

void CameraAspectFix::Describe(Fields& fields) {
  fields.Optional("camera", camera);
  fields.Optional("width", width);
  fields.Optional("height", height);
}

void CameraAspectFix::OnStart() {
  if (!camera) camera = GetComponent<Camera>();
  const float target = width / height;
  if (camera->Aspect() >= target) return;
  // On a 4:3 screen this is (16 / 9) / (4 / 3), about 1.33, so an orthographicSize of 5 becomes
  // about 6.67.
  const float growth = target / camera->Aspect();
  camera->orthographicSize *= growth;
  camera->Object().Translate({0, Screen::Size().y * (growth - 1) * 0.5f / 200});
}

void KTCameraAspectFix::Describe(Fields& fields) {
  fields.Optional("width", width);
  fields.Optional("height", height);
}

void KTCameraAspectFix::FixCameraAspect() {
  Log::Info("FixCameraAspect");
  if (const auto camera = Camera::Main()) camera->SetAspect(width / height);
}
