/*
 * Holds what menus and dialogs have in common: their entrance and exit clips, the shading of a
 * modal screen that is behind another, and the steps that hand a screen to the MenuManager.
 * Present activates the screen and then has the manager open it, while Dismiss leaves the closing
 * to the manager. Coming to the front raises a global event, which an override must raise itself
 * or pass on to the base.
 */
#include "game/ui/framework/menu.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/ui/framework/menu_manager.h"

void MenuScreen::Describe(Fields& fields) {
  fields.Optional("DestroyWhenClosed", DestroyWhenClosed);
  fields.Method("OnBackPressed", &MenuScreen::OnBackPressed);
}

void MenuScreen::Validate() {
  if (!GetComponent<Canvas>()) throw std::invalid_argument("a screen needs a Canvas beside it");
}

Routine MenuScreen::PlayShowClip() {
  // PlayHideClip switches the controls off, so a screen that was kept after closing needs them on
  // again.
  if (const auto group = GetComponent<CanvasGroup>()) group->interactable = true;
  Object().tint.a = 0;
  co_await RealSeconds(0.1f);
  // Whole again first, since this is the opacity that the clip gives back when it is interrupted.
  Object().tint.a = 1;
  if (const auto animator = GetComponent<Animator>()) animator->Restart("show_menu");
}

Routine MenuScreen::PlayHideClip() {
  if (const auto group = GetComponent<CanvasGroup>()) group->interactable = false;
  if (const auto animator = GetComponent<Animator>()) animator->Restart("hide_menu");
  co_await RealSeconds(1);
}

void Dimmer::Validate() {
  if (!GetComponent<Image>()) throw std::invalid_argument("a dimmer needs an Image beside it");
}

void Dimmer::ShadeScreen(SceneObject& screen, bool shaded) {
  // Repeating a state does nothing. Without this, a second shading would save the shaded tint as
  // the original, and lifting the shade with none saved would read an empty optional.
  if (shaded == unshaded.has_value()) return;
  if (shaded) {
    unshaded = screen.tint;
    // A shade image with alpha 0.6 leaves 0.4 of the screen's colour. The screen's own alpha is
    // put back, so shading darkens it without making it transparent.
    screen.tint = (screen.tint * (1 - GetComponent<Image>()->color.a)).WithAlpha(screen.tint.a);
  } else {
    // The present alpha is kept, not the saved one, since the entrance may have changed it while
    // the screen was shaded.
    screen.tint = unshaded->WithAlpha(screen.tint.a);
    unshaded.reset();
  }
}

void Menu::Describe(Fields& fields) {
  MenuScreen::Describe(fields);
  fields.Optional("DisableMenusUnderneath", DisableMenusUnderneath);
}

void Menu::OnMenuBecameVisible() { GlobalEventsTrigger::TriggerOnMenuOpened(this); }

void Menu::Create(const std::type_info& type) { MenuManager::Instance()->CreateMenu(type); }

void Menu::Present() {
  Object().SetActive(true);
  MenuManager::Instance()->OpenMenu(*this);
}

void Menu::Dismiss() { MenuManager::Instance()->CloseMenu(*this); }

void Dialog::OnDialogBecameVisible() { GlobalEventsTrigger::TriggerDialogOpened(this); }

void Dialog::Create(const std::type_info& type) { MenuManager::Instance()->CreateDialog(type); }

void Dialog::Present() {
  // A dialog kept after closing was only deactivated, so it has to be switched on again here.
  Object().SetActive(true);
  MenuManager::Instance()->OpenDialog(*this);
}

void Dialog::Dismiss() { MenuManager::Instance()->CloseDialog(*this); }
