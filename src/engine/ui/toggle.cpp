/*
 * Flips a flag on each click while interactable, raises the change, and lets the next ShowState
 * bring the checkmark in line with it.
 */
#include "engine/ui/toggle.h"

void Toggle::Describe(Fields& fields) {
  fields.Optional("isOn", isOn);
  fields.Optional("checkmark", checkmark);
  Selectable::Describe(fields);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn);
}

void Toggle::ShowState() {
  Selectable::ShowState();
  if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::SetOn(bool on, bool notify) {
  if (std::exchange(isOn, on) != on && notify) onValueChanged(on);
}
