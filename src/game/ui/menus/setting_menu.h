#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/ui/framework/menu.h"
#include "game/ui/widgets/toggle_switch.h"

// The music and sound switches. The order in which they are toggled is also how a tester enters the two codes that the
// remote settings may arm.
class SettingMenu : public DialogOf<SettingMenu> {
 public:
  static void Show();
  static void Hide();

  void Describe(Fields& fields) override;
  void PlayShowAnimation();
  void PlayHideAnimation();

 private:
  void OnStart() override;
  void Update() override;
  Routine Exit();
  bool TakeCode(const std::string& code);

  Ref<Button> buttonBack;
  Ref<ToggleSwitch> musicSwitch;
  Ref<ToggleSwitch> soundSwitch;
  // An "m" or an "s" for every toggle.
  std::string hackingStr;
  std::string hackCoins;
  std::string hackLevel;
  RoutineHandle exiting;
};
