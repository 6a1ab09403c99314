/*
 * Decides which screen is in front from two things: its place in menuStack or dialogs, and the
 * sortingOrder of its Canvas. Opening a screen raises that order above the top menu and the listed
 * dialogs, then adds it to its list and notifies the screens involved. Closing takes it out of the
 * list first, so that what is left decides whether a dialog or the menus come back. Both paths end
 * in ShadeCoveredScreens, which needs the finished lists and orders.
 */
#include "game/ui/framework/menu_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace {

PerRun<Ref<MenuManager>> instance;

int& OrderOf(const MenuScreen& screen) { return screen.GetComponent<Canvas>()->sortingOrder; }

void PutAway(const MenuScreen& screen) {
  // A closed screen is already out of both lists, so ShadeCoveredScreens no longer reaches it and
  // the shade has to come off here.
  if (const auto dimmer = screen.Object().GetComponentInChildren<Dimmer>(Inactive::Include)) {
    dimmer->ShadeScreen(screen.Object(), false);
  }
  if (screen.DestroyWhenClosed) screen.Object().Destroy();
  screen.Object().SetActive(false);
}

template <class T>
void AppendOnce(std::vector<Ref<T>>& list, Ref<T> item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

Ref<MenuManager> MenuManager::Instance() { return *instance; }

void MenuManager::Describe(Fields& fields) {
  fields.Optional("mainMenu", mainMenu);
  fields.Optional("menuPrefabs", menuPrefabs);
  fields.Optional("dialogPrefabs", dialogPrefabs);
  fields.State("menuStack", menuStack);
  fields.State("dialogs", dialogs);
}

void MenuManager::OnCreate() {
  *instance = this;
  // The instance is set first, so that the menu's callbacks can already use Instance().
  if (mainMenu) OpenMenu(*Instantiate(mainMenu, {.parent = Object()})->GetComponent<Menu>());
}

void MenuManager::Update() {
  if (!Input::WasReleased(Key::Back)) return;
  if (const auto screen = FrontScreen()) screen->OnBackPressed();
}

void MenuManager::CreateScreen(const std::vector<Template>& templates, const std::type_info& type) {
  const auto found = std::ranges::find_if(templates, [&](const Template& each) {
    const MenuScreen* screen = each ? each->GetComponent<MenuScreen>().Get() : nullptr;
    return screen && typeid(*screen) == type;
  });
  if (found == templates.end()) throw std::runtime_error("Prefab not found for type " + TypeName(type));
  Instantiate(*found, {.parent = Object(), .active = true});
}

void MenuManager::OpenMenu(Menu& menu) {
  if (menu.DisableMenusUnderneath) {
    // Read before the new menu is stacked, so these are the menus uncovered until now. A menu that
    // is already among them must not hide itself.
    for (const auto& covered : UncoveredMenus()) {
      if (covered.Get() != &menu) covered->Object().SetActive(false);
    }
  }
  // Has to run before the menu is stacked: it measures against TopMenu, which would then be the
  // menu itself.
  BringToFront(menu);
  const Ref<Menu> previous = TopMenu();
  // Stacked before anyone is told, so that a listener may open a screen over it.
  AppendOnce<Menu>(menuStack, menu);
  if (previous) previous->OnMenuBecameInvisible();
  menu.OnMenuBecameVisible();
  Log::Info("OpenMenu: {}", menu.Object().name);
  ShadeCoveredScreens();
}

void MenuManager::OpenDialog(Dialog& dialog) {
  BringToFront(dialog);
  AppendOnce<Dialog>(dialogs, dialog);
  if (const auto top = TopMenu()) top->OnMenuBecameInvisible();
  dialog.OnDialogBecameVisible();
  ShadeCoveredScreens();
}

void MenuManager::CloseMenu(Menu& menu) {
  if (menuStack.empty()) return Log::Error("{} cannot be closed because menu stack is empty", menu.Type().name);
  if (TopMenu().Get() != &menu) {
    return Log::Error("{} cannot be closed because it is not on top of stack", menu.Type().name);
  }
  CloseTopMenu();
}

// Needs a menu on the stack, since pop_back on an empty vector is undefined. CloseMenu checks
// this.
void MenuManager::CloseTopMenu() {
  const Ref<Menu> menu = TopMenu();
  menuStack.pop_back();
  PutAway(*menu);

  // Asked after the pop, because FrontDialog measures against the menu that is now on top.
  if (const auto dialog = FrontDialog()) {
    dialog->Object().SetActive(true);
    dialog->OnDialogBecameVisible();
  } else {
    RevealTopMenu();
  }
  ShadeCoveredScreens();
}

void MenuManager::CloseDialog(Dialog& dialog) {
  if (std::erase(dialogs, Ref<Dialog>(dialog)) == 0) return;
  PutAway(dialog);

  const auto front = FrontDialog();
  if (!front) {
    RevealTopMenu();
  } else if (front->Object().IsActive()) {
    front->OnDialogBecameVisible();
  }
  ShadeCoveredScreens();
}

Ref<MenuScreen> MenuManager::FrontScreen() const {
  if (const auto dialog = FrontDialog()) return dialog;
  return TopMenu();
}

// With the top menu at 3 and dialogs at 4 and 5, a new screen gets 6. With no dialogs its own old
// order is ignored, so over a menu at 3 it gets 4.
void MenuManager::BringToFront(const MenuScreen& screen) const {
  int order = dialogs.empty() ? 0 : OrderOf(screen);
  for (const auto& dialog : dialogs) order = std::max(order, OrderOf(*dialog));
  if (const auto top = TopMenu()) order = std::max(order, OrderOf(*top));
  OrderOf(screen) = order + 1;
}

Ref<Menu> MenuManager::TopMenu() const { return menuStack.empty() ? Ref<Menu>() : menuStack.back(); }

// The last in the list of those drawn over the top menu or, with no menu, over the first dialog.
Ref<Dialog> MenuManager::FrontDialog() const {
  if (dialogs.empty()) return {};
  // With the top menu at 5 and dialogs at 3, 6 and 7, the search from the back returns the one at
  // 7.
  const int reference = menuStack.empty() ? OrderOf(*dialogs.front()) : OrderOf(*TopMenu());
  const auto front =
      std::find_if(dialogs.rbegin(), dialogs.rend(), [&](const auto& dialog) { return OrderOf(*dialog) > reference; });
  return front == dialogs.rend() ? Ref<Dialog>() : *front;
}

std::vector<Ref<Menu>> MenuManager::UncoveredMenus() const {
  std::vector<Ref<Menu>> menus;
  for (auto menu = menuStack.rbegin(); menu != menuStack.rend(); ++menu) {
    menus.push_back(*menu);
    // Checked after the push, so the hiding menu is itself included: if the second of three menus
    // hides those below, the result is the third and the second.
    if ((*menu)->DisableMenusUnderneath) break;
  }
  return menus;
}

void MenuManager::ShadeCoveredScreens() const {
  struct Modal {
    Ref<MenuScreen> screen;
    Ref<Dimmer> dimmer;
  };
  std::vector<Modal> modals;
  const auto add = [&](const Ref<MenuScreen>& screen) {
    if (const auto dimmer = screen->Object().GetComponentInChildren<Dimmer>()) modals.push_back({screen, dimmer});
  };
  for (const auto& menu : menuStack) add(menu);
  for (const auto& dialog : dialogs) add(dialog);
  // Orders 1, 3 and 4 leave only the screen at 4 clear. With no modal screens this is the end
  // iterator, which the loop then never reads.
  const auto front = std::ranges::max_element(modals, {}, [](const Modal& each) { return OrderOf(*each.screen); });
  for (const Modal& each : modals) {
    each.dimmer->ShadeScreen(each.screen->Object(), OrderOf(*each.screen) < OrderOf(*front->screen));
  }
}

void MenuManager::RevealTopMenu() {
  for (const auto& menu : UncoveredMenus()) menu->Object().SetActive(true);
  if (const auto top = TopMenu()) top->OnMenuBecameVisible();
}
