#pragma once

#include <optional>
#include <typeinfo>

#include "engine/prelude.h"

// What menus and dialogs share. It sits on the root of a screen's template, beside the screen's Canvas.
class MenuScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  virtual void OnBackPressed() = 0;

  // When off, closing only deactivates the screen, and the next opening finds it as it was left.
  bool DestroyWhenClosed = true;

 protected:
  // The entrance and exit of screens with "show_menu" and "hide_menu" clips, in real time. The first clears the screen
  // and starts its clip a moment later; the second switches its controls off, starts its clip and ends a second later,
  // closing nothing.
  Routine PlayShowClip();
  Routine PlayHideClip();
};

// The shade that a modal screen lays over what lies behind it, beside the shade's image. While another modal screen is
// in front, the MenuManager shades this one's own screen as deeply, so that everything behind the front screen is
// dimmed alike and no panel of a screen beneath shows through.
class Dimmer : public Component {
 public:
  void Validate() override;

  void ShadeScreen(SceneObject& screen, bool shaded);

 private:
  // The screen's tint before it was shaded.
  std::optional<Color> unshaded;
};

// A full screen, in the MenuManager's stack. Derive from MenuOf or SimpleMenu.
class Menu : public MenuScreen {
 public:
  void Describe(Fields& fields) override;

  // Each time it becomes the front screen, not only when it opens.
  virtual void OnMenuBecameVisible();
  virtual void OnMenuBecameInvisible() {}

  bool DisableMenusUnderneath = true;

 protected:
  static void Create(const std::type_info& type);
  void Present();
  void Dismiss();
};

// A pop-up over the menus. Derive from DialogOf.
class Dialog : public MenuScreen {
 public:
  // Each time it becomes the front screen, not only when it opens.
  virtual void OnDialogBecameVisible();

 protected:
  static void Create(const std::type_info& type);
  void Present();
  void Dismiss();
};

// Gives the screen class T one live instance, made from its template in the scene's MenuManager, and closes it on the
// back key. An override of OnCreate calls this one first.
template <class T, class Kind>
class ScreenOf : public Kind {
 public:
  // Empty from the moment that closing dooms the screen.
  static Ref<T> Instance() { return *instance && !(*instance)->Object().IsDoomed() ? *instance : Ref<T>(); }

  // Throws when the scene lists no template for T.
  static Ref<T> Open() {
    if (!Instance()) Kind::Create(typeid(T));
    const Ref<T> screen = Instance();
    screen->Present();
    return screen;
  }
  static void Close() {
    if (const Ref<T> screen = Instance()) screen->Dismiss();
  }

  void OnBackPressed() override { Close(); }

 protected:
  void OnCreate() override { *instance = static_cast<T*>(this); }

 private:
  static inline PerRun<Ref<T>> instance;
};

template <class T>
using MenuOf = ScreenOf<T, Menu>;

template <class T>
using DialogOf = ScreenOf<T, Dialog>;

// A menu that needs nothing to be shown.
template <class T>
class SimpleMenu : public MenuOf<T> {
 public:
  static void Show() { MenuOf<T>::Open(); }
  static void Hide() { MenuOf<T>::Close(); }
};
