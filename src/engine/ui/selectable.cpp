#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace {
// The share of the way to its new scale that a control covers each frame.
constexpr float kSquashRate = 0.5f;
}  // namespace

void Selectable::Describe(Fields& fields) {
  fields.Optional("interactable", interactable);
  fields.Optional("targetImage", targetImage);
  fields.Optional("pressedSprite", pressedSprite);
  fields.Optional("disabledSprite", disabledSprite);
  fields.Optional("disabledColor", disabledColor);
  fields.Optional("squash", squash);
}

bool Selectable::IsInteractable() const {
  if (!interactable || !IsRunning()) return false;
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const auto group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) { isPressed = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEvent&) { isPressed = false; }

void Selectable::OnDisable() {
  isPressed = false;
  SetShownScale(1);
}

// A control does not grey out with its group, which is switched off for every transition.
void Selectable::ShowState() {
  if (const Ref<Image> image = targetImage ? targetImage : GetComponent<Image>()) {
    image->stateSprite = !interactable ? disabledSprite : isPressed ? pressedSprite : Sprite();
    image->stateColor = interactable || disabledSprite ? Color() : disabledColor;
  }
  const float goal = isPressed ? squash : 1;
  SetShownScale(std::abs(goal - shownScale) < 0.002f ? goal : Lerp(shownScale, goal, kSquashRate));
}

// About its middle, wherever its pivot is.
void Selectable::SetShownScale(float scale) {
  if (scale == shownScale) return;
  shownScale = scale;
  Object().SetPose(
      {.offset = Object().LocalRect().Center() * Object().LocalScale() * (1 - scale), .scale = Vec2(scale)});
}
