#include "game/progression/cinema.h"

#include "engine/device.h"
#include "game/core/events.h"
#include "game/core/helpers/clocks.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/one_tracker.h"
#include "game/ui/framework/dialog_menu.h"

namespace Cinema {

namespace {

constexpr char kLastViewKey[] = "cinema_last_view_second";

std::string TodaysKey() {
  const auto today = Device::Current().clock.Today();
  return fmt::format("cinema_{:02}{:02}{:04}", unsigned(today.month()), unsigned(today.day()), int(today.year()));
}

void Pay(int reward) {
  MoneySystem::Instance().AddGolds(reward);
  GlobalEventsTrigger::TriggerEventOnWatchCinemaComplete();
  DialogBuilder().SetTitle("CONGRATS").SetMessage(fmt::format("Congratulation!\nYou earn {} golds!", reward)).Show();
}

}  // namespace

void Show() {
  PlayerPrefsManager::SetInt(TodaysKey(), PlayerPrefsManager::GetInt(TodaysKey()) + 1);
  PlayerPrefsManager::SetFloat(kLastViewKey, TimeUtilities::GetTotalSeconds2017());
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_CINEMA);
  AdManager::Instance()->ShowRewardAd([reward = RemoteSettingsConfig::Values().CinemaReward](bool wasWatched) {
    if (wasWatched) Pay(reward);
  });
}

bool IsAdsRunningOut() {
  return PlayerPrefsManager::GetInt(TodaysKey()) >= RemoteSettingsConfig::Values().CinemaDailyView;
}

bool IsAdsReadyToShow() {
  return TimeUtilities::GetTotalSeconds2017() - GetLastViewCinema() > RemoteSettingsConfig::Values().CinemaOpenDelay;
}

double GetLastViewCinema() { return PlayerPrefsManager::GetFloat(kLastViewKey); }

}  // namespace Cinema
