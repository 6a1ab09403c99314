#pragma once

#include "engine/ui/button.h"
#include "game/ui/framework/menu.h"

// What the back key asks on the map: quit, or rate the game first.
class ExitMenu : public DialogOf<ExitMenu> {
 public:
  static void Show();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void Quit();
  void Rate();

 private:
  void OnStart() override;

  Ref<Button> buttonRate;
  Ref<Button> buttonQuit;
};
