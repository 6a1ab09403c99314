#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

// The view of the world, centred on its object.
class Camera : public Component {
 public:
  // The enabled camera, if the scene has one.
  static Ref<Camera> Main();

  void Describe(Fields& fields) override;

  float Aspect() const;
  // Forces the view's shape; it is then stretched over the screen.
  void SetAspect(float widthOverHeight) { forcedAspect = widthOverHeight; }
  Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * orthographicSize); }

  // From the world to the Screen, tilt included.
  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix() * world; }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse() * screen; }
  // From 0 to 1 across the screen.
  Vec2 ScreenToViewport(Vec2 screen) const;

  // Half the view's height, in world units.
  float orthographicSize = 5;
  Color background = Color::Black();
  // Degrees about the x and y axes. A flat world cannot tilt, so it shows as an offset.
  Vec2 tilt{};

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<float> forcedAspect;
};
