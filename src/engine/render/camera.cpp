#include "engine/render/camera.h"

#include "engine/core/per_run.h"
#include "engine/render/screen.h"

namespace {

// The offset rises steeply, so that a tenth of a degree is felt, and levels off, so that several degrees stay playable.
constexpr float kOffsetOfOneDegree = 0.11f;

PerRun<Ref<Camera>> mainCamera;

}  // namespace

Ref<Camera> Camera::Main() { return *mainCamera; }

void Camera::Describe(Fields& fields) {
  fields.Optional("orthographicSize", orthographicSize);
  fields.Optional("background", background);
}

float Camera::Aspect() const { return forcedAspect.value_or(Screen::Aspect()); }

Affine Camera::WorldToScreenMatrix() const {
  const auto offset = [](float degrees) {
    return std::copysign(std::sqrt(std::abs(degrees)), degrees) * kOffsetOfOneDegree;
  };
  const Vec2 center = Position() + Vec2{offset(tilt.y), -offset(tilt.x)};
  const Affine view = Affine::From(center, Object().Rotation(), ViewSize() / Screen::Size());
  return Affine{.origin = Screen::Size() / 2.f} * view.Inverse();
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const { return screen / Screen::Size(); }

void Camera::OnEnable() { *mainCamera = this; }

void Camera::OnDisable() {
  if (*mainCamera == this) *mainCamera = nullptr;
}
