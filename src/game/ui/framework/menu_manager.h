#pragma once

#include <vector>

#include "game/ui/framework/menu.h"

// Keeps a scene's open menus in a stack and its open dialogs in a list. It draws each new screen over the others, hides
// the menus that are covered, shades the modal screens behind the front one, and sends the back key to the front
// screen. Screens use it through Open and Close.
class MenuManager : public Component {
 public:
  static Ref<MenuManager> Instance();

  void Describe(Fields& fields) override;

  // Each instantiates the first listed template whose screen is exactly of that class, or throws.
  void CreateMenu(const std::type_info& type) { CreateScreen(menuPrefabs, type); }
  void CreateDialog(const std::type_info& type) { CreateScreen(dialogPrefabs, type); }

  void OpenMenu(Menu& menu);
  // Only the top menu can be closed.
  void CloseMenu(Menu& menu);
  void OpenDialog(Dialog& dialog);
  void CloseDialog(Dialog& dialog);

  // The one that hears the back key; empty when there is none.
  Ref<MenuScreen> FrontScreen() const;

 private:
  void OnCreate() override;
  void Update() override;

  void CreateScreen(const std::vector<Template>& templates, const std::type_info& type);
  void CloseTopMenu();
  void BringToFront(const MenuScreen& screen) const;
  Ref<Menu> TopMenu() const;
  Ref<Dialog> FrontDialog() const;
  // The menus from the top down to the first that hides those under it.
  std::vector<Ref<Menu>> UncoveredMenus() const;
  void RevealTopMenu();
  void ShadeCoveredScreens() const;

  Template mainMenu;
  std::vector<Template> menuPrefabs;
  std::vector<Template> dialogPrefabs;
  // The last is the top.
  std::vector<Ref<Menu>> menuStack;
  std::vector<Ref<Dialog>> dialogs;
};
