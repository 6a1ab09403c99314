/*
 * Lets a drag move the camera within limits taken from a picture. Creation measures the view, then
 * works out the limits and hooks up the drag if bound by rect transform. A press stores the world
 * point under the pointer, and later drag events move the camera to bring that point back under
 * it.
 */
#include "game/core/camera/camera_drag_mover.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/helpers/ui_helpers.h"

void CameraDragMover::Describe(Fields& fields) {
  fields.Optional("rectTransform", rectTransform);
  fields.Optional("canvas", canvas);
  fields.Optional("boundType", boundType);
  fields.Optional("smoothTimeMove", smoothTimeMove);
}

void CameraDragMover::OnCreate() {
  Camera& camera = *GetComponent<Camera>();
  const bool isFourByThree = RoundToInt(Screen::Aspect() * 10) == 13;
  if (isFourByThree) camera.orthographicSize = 6;
  // Measured after the size may have changed, since Clamped relies on the final view.
  cameraSize = KTUIHelper::GetCameraSize(camera);
  if (boundType == CameraDragBoundType::BY_RECT_TRANSFORM) CalculateBoundsByRectTransform();
}

void CameraDragMover::CalculateBoundsByRectTransform() {
  if (!rectTransform || !canvas) return Log::Error("CalculateBoundsByRectTransform: Rectransform or canvas is null!");
  const Rect picture = KTUIHelper::GetRectransformSize(*rectTransform);
  const float width = picture.Size().x;
  limitMoveBound =
      Rect::Around(picture.Center(), {width, width / (GetComponent<Camera>()->Aspect() < 1.7f ? 1.3f : 1.7f)});
  rectTransform->GetComponent<CanvasUIEvents>()->OnUIDrag.Add(this, &CameraDragMover::OnDrag);
}

Vec2 CameraDragMover::Clamped(Vec2 target) const {
  // Half-widths of 10 for the limit and 8 for the view leave 2 either way. A view larger than the
  // limit leaves 0, which pins the camera to the centre.
  const Vec2 slack = glm::max(limitMoveBound.Extents() - cameraSize.Extents(), 0.f);
  return glm::clamp(target, limitMoveBound.Center() - slack, limitMoveBound.Center() + slack);
}

void CameraDragMover::Update() {
  if (Input::WasPointerPressed()) lastTouchPosition = GetComponent<Camera>()->ScreenToWorld(Input::PointerPosition());
}

void CameraDragMover::OnDrag(const PointerEvent& event) {
  // Drags are told before Update, which has yet to see this press.
  if (Input::WasPointerPressed()) return;
  const Vec2 delta = lastTouchPosition - GetComponent<Camera>()->ScreenToWorld(event.position);
  // Otherwise the tween from the previous drag event would pull against the new one.
  Tween::KillAll(Ref(Object()));
  Tween::Move(Object(), Clamped(Position() + delta), smoothTimeMove);
}
