/*
 * Flips a switch and slides its panel across. A click goes through Set, which changes `isOn`,
 * starts the Transition routine and then tells the listeners, so they hear of the change without
 * waiting for the slide. Draw derives position, colours and sprite from `isOn` and the progress
 * alone, which is why a plain Draw(1) shows the resting state at any time.
 */
#include "game/ui/widgets/toggle_switch.h"

namespace {

// Between the panel at rest and its end of the track.
constexpr float kInset = 3;

}  // namespace

void ToggleSwitch::Describe(Fields& fields) {
  fields.Required("graphic", graphic);
  fields.Optional("isOn", isOn);
  fields.Optional("TransitionDuration", TransitionDuration);
  fields.Optional("toggleTransition", toggleTransition);
  fields.Optional("textColor", textColor);
  fields.Optional("PanelColor", PanelColor);
  fields.Optional("onSprite", onSprite);
  fields.Optional("offSprite", offSprite);
  Selectable::Describe(fields);
}

void ToggleSwitch::OnPointerClick(const PointerEvent&) {
  // Only clicks are held back here. Set still works from code on a switch that is not
  // interactable.
  if (IsInteractable()) Set(!isOn);
}

void ToggleSwitch::ShowState() {
  Selectable::ShowState();
  graphic->color.a = IsInteractable() ? 1 : disabledColor.a;
}

void ToggleSwitch::Set(bool value, bool sendCallback) {
  if (value == isOn) return;
  // Changed before the routine starts, because Draw reads it to know which way to slide.
  isOn = value;
  // Two slides at once would draw over each other. The new one begins at the far end, wherever the
  // panel had got to.
  transition.Stop();
  transition = StartRoutine(Transition());
  if (sendCallback) onValueChanged(isOn);
}

Routine ToggleSwitch::Transition() {
  for (float elapsed = 0; toggleTransition && elapsed < TransitionDuration; elapsed += Time::kStep) {
    Draw(Eased(*toggleTransition, elapsed / TransitionDuration));
    co_await NextFrame();
  }
  // Lands exactly on the end, which the steps may miss. Without an ease, or with no duration, this
  // is all that is drawn.
  Draw(1);
}

void ToggleSwitch::Draw(float progress) {
  // 0 is on, at the left, and 1 is off.
  const float offness = isOn ? 1 - progress : progress;
  SceneObject& panel = graphic->Object();
  // The farthest that the panel's middle may go from the track's: a track of 100 and a panel of 40
  // give 30 - 3 = 27, so it slides between -27 and 27.
  const float reach = (panel.Parent()->Size().x - panel.Size().x) / 2 - kInset;
  panel.SetLocalPosition({Lerp(-reach, reach, offness), panel.LocalPosition().y});

  if (PanelColor.size() == 2) graphic->color = Lerp(PanelColor[0], PanelColor[1], offness);
  if (onSprite && offSprite) graphic->sprite = isOn ? onSprite : offSprite;
  // The labels are told apart by object name and fade in opposite directions, so at rest the
  // current state's label has the first colour and the other the second.
  for (const auto& label : Object().GetComponentsInChildren<Text>(Inactive::Include)) {
    if (label->Object().name == "On") label->color = Lerp(textColor.at(0), textColor.at(1), offness);
    if (label->Object().name == "Off") label->color = Lerp(textColor.at(1), textColor.at(0), offness);
  }
}
