/*
 * Drives the dialog of a paused level. Resuming closes it and unpauses the level, while quitting
 * asks for confirmation and leaves only on a positive answer. Opening it does not pause anything
 * here, but it does report a pause event to the tracker.
 */
#include "game/ui/hud/pause_menu.h"

#include "game/core/events.h"
#include "game/core/string_constant.h"
#include "game/level/flow/game_play_manager.h"
#include "game/services/one_tracker.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/level_end/level_exit.h"
#include "game/ui/widgets/volume_switches.h"

void PauseMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Optional("buttonResume", buttonResume);
  fields.Optional("buttonQuit", buttonQuit);
  fields.Required("musicSwitch", musicSwitch);
  fields.Required("soundSwitch", soundSwitch);
}

void PauseMenu::Show() {
  Open();
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_PAUSE);
}

void PauseMenu::OnStart() {
  if (buttonResume) buttonResume->onClick.Add(this, &PauseMenu::Resume);
  if (buttonQuit) buttonQuit->onClick.Add(this, &PauseMenu::OnQuitPressed);
  BindVolumeSwitches(*musicSwitch, *soundSwitch);
}

void PauseMenu::Resume() {
  Close();
  // The level is looked up at each call, and without one the dialog just closes.
  if (const Ref<GamePlayManager> level = FindFirst<GamePlayManager>()) level->Pause(false);
}

void PauseMenu::OnQuitPressed() {
  DialogBuilder().SetTitle("NOTICE").SetMessage(StringConstant::MES_EXIT_TO_MENU).SetOnPositiveButtonClick(Quit).Show();
}

// A level left this way has ended too, and what it counted toward the quests is kept.
void PauseMenu::Quit() {
  Close();
  // Raised before ExitLevel, so that listeners hear of the ending before the exit starts.
  GlobalEventsTrigger::TriggerEventOnGamePlayEnding();
  ExitLevel(Intent("MainMenu"), true);
}
