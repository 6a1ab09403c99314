#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

// A value set by touching along its rectangle, from left to right. Not interactable, it serves as a gauge.
class Slider : public Selectable, public DragHandler {
 public:
  Slider();

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void ShowState() override;

  float Value() const { return value; }
  // Clamps it, and raises `onValueChanged` only for a change.
  void SetValue(float newValue, bool notify = true);

  Signal<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fillImage;
  // Anchored at the value's share of its parent's width.
  Ref<SceneObject> handle;

 private:
  float value = 0;
};
