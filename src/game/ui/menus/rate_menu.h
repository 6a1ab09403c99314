#pragma once

#include "engine/ui/button.h"
#include "game/ui/framework/menu.h"

// Opens the game's page in the platform's store.
void OpenStorePage();

// Asks for a rating. The player must choose, so the back key does nothing.
class RateMenu : public DialogOf<RateMenu> {
 public:
  // The callback is told whether the player went to rate.
  static void Show(Delegate<bool> onMenuClosed);

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}
  void Rate();
  void Hide() { Finish(false); }

 private:
  void OnStart() override;
  void Finish(bool hasRated);

  Ref<Button> buttonRate;
  Ref<Button> buttonClose;
  Delegate<bool> OnMenuClosed;
};
