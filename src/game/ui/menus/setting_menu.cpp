/*
 * Opens and closes the settings dialog and watches for the two toggle codes. Hide does not close
 * it outright: the Exit routine plays the hide clip first and closes after it. OnStart makes each
 * switch add its letter to one shared record and fetches both codes, and Update compares that
 * record with them on every frame.
 */
#include "game/ui/menus/setting_menu.h"

#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/services/one_tracker.h"
#include "game/ui/widgets/volume_switches.h"

namespace {

constexpr ZxCoin kCheatCoins{.gold = 1'000'000, .ruby = 10'000};
constexpr int kCheatCompletedStages = 99;

}  // namespace

void SettingMenu::Show() {
  Open()->PlayShowAnimation();
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_SETTINGS);
}

void SettingMenu::Hide() {
  if (const auto dialog = Instance()) dialog->PlayHideAnimation();
}

void SettingMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("buttonBack", buttonBack);
  fields.Required("musicSwitch", musicSwitch);
  fields.Required("soundSwitch", soundSwitch);
}

void SettingMenu::PlayShowAnimation() {
  // Showing it again while it is leaving cancels the exit, which would otherwise go on to close
  // it.
  exiting.Stop();
  StartRoutine(PlayShowClip());
}

void SettingMenu::PlayHideAnimation() {
  if (!exiting.IsRunning()) exiting = StartRoutine(Exit());
}

Routine SettingMenu::Exit() {
  co_await PlayHideClip();
  Close();
}

void SettingMenu::OnStart() {
  buttonBack->onClick.Add(&SettingMenu::Hide);
  BindVolumeSwitches(*musicSwitch, *soundSwitch);
  musicSwitch->onValueChanged.Add(this, [this](bool) { hackingStr += 'm'; });
  soundSwitch->onValueChanged.Add(this, [this](bool) { hackingStr += 's'; });
  hackCoins = RemoteSettingsConfig::Values().HackCoins;
  hackLevel = RemoteSettingsConfig::Values().HackLevel;
}

void SettingMenu::Update() {
  if (TakeCode(hackCoins)) {
    Log::Info("Hack money success");
    MoneySystem::Instance().AddZxCoin(kCheatCoins);
  }
  if (TakeCode(hackLevel)) {
    Log::Info("Hack unlock stage success");
    PlayerPrefsManager::SetCompletedStage(kCheatCompletedStages);
  }
}

bool SettingMenu::TakeCode(const std::string& code) {
  // The whole record must equal the code, so a stray toggle spoils it: "s" and then "mms" makes
  // "smms". An empty code is refused first, or it would match the empty record on every frame.
  if (TextUtil::Empty(code) || code != hackingStr) return false;
  hackingStr.clear();
  return true;
}
