#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

class Canvas;

// Passes on the drags of its UI element.
class CanvasUIEvents : public Component, public DragHandler {
 public:
  void OnDrag(const PointerEvent& event) override { OnUIDrag(event); }

  Signal<const PointerEvent&> OnUIDrag;
};

enum class CameraDragBoundType { NONE, BY_RECT_TRANSFORM };
ENUM_NAMES(CameraDragBoundType, NONE, BY_RECT_TRANSFORM)

// Lets the player drag the camera on its object over a picture larger than the screen, never past its edges.
class CameraDragMover : public Component {
 public:
  void Describe(Fields& fields) override;

  // The nearest place to `target` from which the view shows only the picture; its centre where the view is larger.
  Vec2 Clamped(Vec2 target) const;

 private:
  void OnCreate() override;
  void Update() override;
  void CalculateBoundsByRectTransform();
  void OnDrag(const PointerEvent& event);

  float smoothTimeMove = 0.01f;
  CameraDragBoundType boundType = CameraDragBoundType::BY_RECT_TRANSFORM;
  // The picture, which carries a CanvasUIEvents.
  Ref<SceneObject> rectTransform;
  Ref<Canvas> canvas;

  Rect limitMoveBound;
  Rect cameraSize;
  // The point of the world that the finger holds.
  Vec2 lastTouchPosition{};
};
