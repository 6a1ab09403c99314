#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

// A box that each click ticks or clears.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;
  void ShowState() override;

  bool IsOn() const { return isOn; }
  // Raises `onValueChanged` only for a change.
  void SetOn(bool on, bool notify = true);

  Signal<bool> onValueChanged;
  // Active while it is on.
  Ref<SceneObject> checkmark;

 private:
  bool isOn = false;
};
