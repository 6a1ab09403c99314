/*
 * Keeps a screen canvas centred over the Screen and converts points through the main camera for
 * one in world space. With no main camera, points pass through unchanged.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

void Canvas::Describe(Fields& fields) {
  fields.Optional("sortingOrder", sortingOrder);
  fields.Optional("sortingLayer", sortingLayer);
  fields.Optional("isWorldSpace", isWorldSpace);
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  return isWorldSpace && Camera::Main() ? Camera::Main()->ScreenToWorld(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  return isWorldSpace && Camera::Main() ? Camera::Main()->WorldToScreen(world) : world;
}

void Canvas::CoverScreen() {
  if (isWorldSpace) return;
  const Vec2 middle{0.5f, 0.5f};
  SceneObject& object = Object();
  object.SetAnchors({middle, middle});
  object.SetPivot(middle);
  object.SetSizeDelta(Screen::Size());
  const Ref<SceneObject> parent = object.Parent();
  const Vec2 center = Screen::Size() / 2.f;
  // The middle anchors make the local position count from the centre of the parent's rectangle, so
  // that centre is subtracted after the Screen's is brought into the parent's space.
  object.SetLocalPosition(parent ? parent->WorldMatrix().Inverse() * center - parent->LocalRect().Center() : center);
}
