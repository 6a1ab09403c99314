/*
 * Asks whether to quit or to rate the game, and reports the opening and the choice to rate to
 * analytics.
 */
#include "game/ui/menus/exit_menu.h"

#include "engine/application.h"
#include "game/services/one_tracker.h"
#include "game/ui/menus/rate_menu.h"

void ExitMenu::Show() {
  Open();
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_EXIT);
}

void ExitMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Optional("buttonRate", buttonRate);
  fields.Optional("buttonQuit", buttonQuit);
}

void ExitMenu::OnStart() {
  if (buttonRate) buttonRate->onClick.Add(this, &ExitMenu::Rate);
  if (buttonQuit) buttonQuit->onClick.Add(this, &ExitMenu::Quit);
}

void ExitMenu::Quit() {
  Close();
  Application::Current().Quit();
}

// Opens the store page and closes only this dialog, so the game keeps running.
void ExitMenu::Rate() {
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_EXIT_RATE_CLICK);
  OpenStorePage();
  Close();
}
