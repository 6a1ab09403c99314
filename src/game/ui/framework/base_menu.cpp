/*
 * Shows one notice at a time over a panel, dimming the panel and switching off its input until the
 * notice is hidden. The OK button and the back key both end in onBackPressed, which hides the
 * remembered notice.
 */
#include "game/ui/framework/base_menu.h"

#include "engine/input/input.h"

namespace {

constexpr float kDimmedOpacity = 0.3f;

void Set(CanvasGroup& group, float opacity, bool takesInput) {
  group.SetAlpha(opacity);
  group.interactable = group.blocksHits = takesInput;
}

}  // namespace

void BaseMenu::Describe(Fields& fields) {
  fields.State("showingNotificationPanel", showingNotificationPanel);
  fields.Method("NotificationOkButtonClickEvent", &BaseMenu::NotificationOkButtonClickEvent);
}

void BaseMenu::ShowNotificationPanel(Ref<CanvasGroup> panel) {
  Set(*GetComponent<CanvasGroup>(), kDimmedOpacity, false);
  Set(*panel, 1, true);
  showingNotificationPanel = panel;
}

void BaseMenu::HideNotificationPanel(Ref<CanvasGroup> panel) {
  Set(*panel, 0, false);
  Set(*GetComponent<CanvasGroup>(), 1, true);
  showingNotificationPanel = {};
}

bool BaseMenu::onBackPressed() {
  if (!showingNotificationPanel) return false;
  // The panel is passed by value, so HideNotificationPanel can clear the field and still hold its
  // own reference.
  HideNotificationPanel(showingNotificationPanel);
  return true;
}

void BaseMenu::Update() {
  if (Input::IsHeld(Key::Home)) onHomePressed();
  if (Input::IsHeld(Key::Back)) onBackPressed();
}
