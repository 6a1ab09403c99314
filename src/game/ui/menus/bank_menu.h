#pragma once

#include <string>

#include "engine/ui/layout.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/framework/menu.h"
#include "game/ui/widgets/top_bar_menu.h"

// The table of currency packs. It runs in real time, since a paused level may open it.
class BankMenu : public MenuOf<BankMenu> {
 public:
  // The referrer says who opened it, for analytics.
  static Ref<BankMenu> Show(const std::string& referrer);
  // The question for a player whose wallet is short. `goToBank` is its OK.
  static DialogBuilder Invitation(Delegate<> goToBank);
  // Closes it at once, without OnBankClosed.
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnBackPressed() override { Leave(); }
  void PlayShowAnimation();

  // Set right after Show. It runs once, when the player has left the bank.
  Delegate<> OnBankClosed;

 private:
  void OnStart() override;
  void Replace(Routine next);
  Routine Enter();
  Routine Exit();
  void Leave();

  Ref<TopBarMenu> topBarMenu;
  Ref<Button> btnFreeRuby;
  Ref<TableLayout> tableLayoutGroup;
  // What the table takes on screens narrower, and wider, than 16:9.
  std::vector<float> narrowColumnWidths;
  float wideRowHeight = 0;
  std::string referrer;
  // The entrance or the exit.
  RoutineHandle transition;
};
