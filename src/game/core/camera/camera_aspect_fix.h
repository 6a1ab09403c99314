#pragma once

#include "engine/prelude.h"

class Camera;

// On a screen narrower than the design, widens the camera's view to the design's width and raises it.
class CameraAspectFix : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  // Unless set, the one on its own object.
  Ref<Camera> camera;
  float width = 1280;
  float height = 720;
};

// Forces the design's shape on the main camera, stretching its view over the screen.
class KTCameraAspectFix : public Component {
 public:
  void Describe(Fields& fields) override;
  void FixCameraAspect();

 private:
  void OnStart() override { FixCameraAspect(); }

  float width = 1280;
  float height = 720;
};
