/*
 * Turns a press or a drag into a value by how far along the object's screen rectangle it falls,
 * and each frame writes the value's share of its range back to the fill and the handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui.h"

Slider::Slider() {
  // Keeps the control at full scale while pressed.
  squash = 1;
  disabledColor = Color::White();
}

void Slider::Describe(Fields& fields) {
  fields.Optional("value", value);
  fields.Optional("minValue", minValue);
  fields.Optional("maxValue", maxValue);
  fields.Optional("wholeNumbers", wholeNumbers);
  fields.Optional("fillImage", fillImage);
  fields.Optional("handle", handle);
  Selectable::Describe(fields);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = Ui::ScreenRect(Object());
  SetValue(Lerp(minValue, maxValue, Fraction(event.position.x - track.min.x, track.Size().x)));
}

void Slider::ShowState() {
  Selectable::ShowState();
  const float share = Fraction(value - minValue, maxValue - minValue);
  if (fillImage) fillImage->fill = share;
  if (handle) handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

void Slider::SetValue(float newValue, bool notify) {
  // Rounding comes before clamping, so a limit that is not whole still holds: with `maxValue` 2.6,
  // an input of 2.6 rounds to 3 and is brought back to 2.6.
  newValue = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(newValue) : newValue, maxValue));
  if (std::exchange(value, newValue) != newValue && notify) onValueChanged(newValue);
}
