#pragma once

#include "engine/ui/button.h"
#include "game/ui/framework/menu.h"
#include "game/ui/widgets/toggle_switch.h"

// The dialog of a paused level: the volume switches, the way back and the way out. Whoever shows it pauses the level.
class PauseMenu : public DialogOf<PauseMenu> {
 public:
  static void Show();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnBackPressed() override { Resume(); }
  void Resume();
  void OnQuitPressed();

 private:
  void OnStart() override;
  static void Quit();

  Ref<Button> buttonResume;
  Ref<Button> buttonQuit;
  Ref<ToggleSwitch> musicSwitch;
  Ref<ToggleSwitch> soundSwitch;
};
