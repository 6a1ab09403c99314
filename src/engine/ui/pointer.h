#pragma once

#include "engine/scene/scene_object.h"

// A finger on the UI. Positions are on the Screen.
struct PointerEvent {
  int finger = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  // Since the last drag notice.
  Vec2 delta{};
  // The element that the finger came down on.
  Ref<SceneObject> pressed;
};

// A component hears pointers by deriving from these. Each notice goes to the nearest object, from the touched element
// upwards, with a running component that wants it, and there to every such component.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Told wherever the finger is lifted, and also when it is cancelled or an ancestor takes it over as a drag.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same handler, with no drag taken in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  // Notches away from the player.
  virtual void OnWheel(float notches) = 0;
};
