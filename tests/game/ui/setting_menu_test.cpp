/*
 * Enters codes by flipping the two switches of the settings dialog and checks what they grant.
 * Each entry opens the dialog, clicks through the sequence one frame at a time and closes it
 * again.
 */
#include "game/ui/menus/setting_menu.h"

#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "support/app_test.h"

namespace {

class SettingsDialog : public AppTest {
 protected:
  SettingsDialog() {
    Spawn("extends: core/managers");
    Spawn("MenuManager: {dialogPrefabs: menus/settings}");
    Step();
  }

  // "m" is the music switch and "s" the sound switch.
  void Toggle(std::string_view sequence) {
    SettingMenu::Show();
    Step();
    const auto switches = SettingMenu::Instance()->Object().GetComponentsInChildren<ToggleSwitch>();
    for (const char which : sequence) {
      switches.at(which == 's')->OnPointerClick({});
      Step();
    }
    SettingMenu::Close();
  }
};

TEST_F(SettingsDialog, OnlyAnArmedCodeEnteredFromTheStartGrantsAnything) {
  // No code is set yet, so this entry must grant nothing.
  Toggle("msm");
  RemoteSettingsConfig::Values().HackCoins = "msm";
  RemoteSettingsConfig::Values().HackLevel = "ss";
  // The armed "msm" is in here, but after a leading "s", so it does not count.
  Toggle("smsm");
  EXPECT_EQ(MoneySystem::Instance().GetCurrentGolds(), 0);

  // "msm" grants the money, and the "ss" that follows is read as a fresh entry.
  Toggle("msmss");
  EXPECT_EQ(MoneySystem::Instance().GetCurrentGolds(), 1'000'000);
  EXPECT_EQ(MoneySystem::Instance().GetCurrentRubys(), 10'000);
  EXPECT_EQ(PlayerPrefsManager::GetCompletedStage(), 99);
}

}  // namespace
