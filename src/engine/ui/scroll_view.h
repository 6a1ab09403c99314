#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

// Moves `content` behind a viewport by drag and wheel, in real time. Put a ClipRect on the viewport. Code may also set
// the content's position or size; content smaller than the viewport rests at its top left.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  void Describe(Fields& fields) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  // From 0 to 1: x is 0 at the left end, and y is 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float share) { SetPosition(0, share); }
  void SetVerticalPosition(float share) { SetPosition(1, share); }
  // Scrolls no further than it takes to show an object of the content.
  void Reveal(const SceneObject& item);
  void StopMovement() { velocity = {}; }

  // With the normalised position, once in each frame in which the content has moved, for whatever reason.
  Signal<Vec2> onValueChanged;
  Signal<const PointerEvent&> onDragBegin;
  Signal<const PointerEvent&> onDragEnd;

  // A child of the viewport.
  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Whether it can be pulled past its ends, to spring back.
  bool elastic = true;

 private:
  void OnDisable() override;
  void Update() override;

  void SetPosition(int axis, float share);
  // The content positions that keep the viewport covered.
  Rect Travel() const;
  Vec2 InViewport(Vec2 screenPoint) const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void Coast(int axis, Vec2& position);

  std::optional<int> draggingFinger;
  // Where the finger would have the content if it had no ends.
  Vec2 pulledTo{};
  Vec2 velocity{};
  std::optional<Vec2> lastPosition;
};
