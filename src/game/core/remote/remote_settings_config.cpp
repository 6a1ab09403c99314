/*
 * Keeps one set of tunable values for the run and fills it in layers. Starting writes the built-in
 * defaults, then RemoteSettingsUpdated reads the device's settings over them, mostly with the
 * current value as the fallback. A later read therefore builds on the result of the earlier one: a
 * key that has gone since then keeps its last value and does not return to its default.
 */
#include "game/core/remote/remote_settings_config.h"

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "game/core/helpers/json.h"

namespace {

// Both amounts are read before either is assigned, so a member of the wrong type throws and leaves
// the old pair whole. A missing member counts as 0, not as the old amount: {"gold": 500} gives 500
// golds and 0 rubies.
void ReadFirstTimePack(RemoteValues& values, const std::string& text) {
  if (text.empty()) return;
  try {
    const auto pack = MyJsonHelper::ParseUntrusted(text);
    if (pack.is_null()) return;
    std::tie(values.FirstTimePurchaseGolds, values.FirstTimePurchaseRuby) =
        std::pair(pack.value("gold", 0), pack.value("ruby", 0));
  } catch (const nlohmann::json::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

RemoteValues& RemoteSettingsConfig::Values() {
  static PerRun<RemoteValues> values;
  return *values;
}

void RemoteSettingsConfig::OnStart() {
  // Replaces the whole struct, so a field not named here falls back to its initializer: the hack
  // codes become empty, FANEnable false and RateMenuExperimentVariant 0. This has to come before
  // the read below, which would otherwise be overwritten.
  Values() = {.FinishLevelAdsInterval = 1,
              .FinishMiniGameAdsInterval = 1,
              .CinemaReward = 5000,
              .MiniGameFreeTurn = 3,
              .MiniGameDelayTime = 30,
              .PriorityAdNetwork = "Vantor",
              .FirstTimePurchaseGolds = 100000,
              .FirstTimePurchaseRuby = 300,
              .LoginFBRuby = 50,
              .InviteFBRuby = 10,
              .InviteFBDelay = 1800,
              .ReviveAdsDelayTime = 20,
              .X2AdsDelayTime = 20,
              .AdmobEnable = true,
              .VantorAdsEnable = true,
              .CinemaDailyView = 10,
              .CinemaOpenDelay = 30,
              .RateMenuExperimentDelay = 5,
              .FirstTimePurchaseDuration = 36 * 3600,
              .FirstTimePurchaseReOpenDuration = 8 * 3600};
  RemoteSettingsUpdated();
}

void RemoteSettingsConfig::RemoteSettingsUpdated() {
  const platform::Settings& service = Device::Current().settings;
  RemoteValues& values = Values();
  const auto number = [&](std::string_view key, int& value) { value = service.RemoteInt(key, value); };
  const auto text = [&](std::string_view key, std::string& value) { value = service.RemoteString(key, value); };

  number("finish_level_ads_interval", values.FinishLevelAdsInterval);
  number("finish_mini_game_ads_interval", values.FinishMiniGameAdsInterval);
  number("cinema_reward", values.CinemaReward);
  number("mini_game_free_turn", values.MiniGameFreeTurn);
  number("mini_game_delay_time", values.MiniGameDelayTime);
  text("priority_ad_network", values.PriorityAdNetwork);
  text("hack_coins", values.HackCoins);
  text("hack_level", values.HackLevel);
  number("login_fb_ruby", values.LoginFBRuby);
  number("invite_fb_ruby", values.InviteFBRuby);
  number("invite_fb_delay", values.InviteFBDelay);
  number("revive_ads_delay", values.ReviveAdsDelayTime);
  number("x2_ads_delay", values.X2AdsDelayTime);
  // The fallback is a fixed 1, so a missing key turns the network on even if an earlier read had
  // turned it off. A number other than 1 turns it off.
  values.AdmobEnable = service.RemoteInt("admob_enable", 1) == 1;
  values.VantorAdsEnable = service.RemoteInt("vantor_ads_enable", 1) == 1;
  values.FANEnable = service.RemoteBool("fan_enable", values.FANEnable);
  number("cinema_daily_view", values.CinemaDailyView);
  number("cinema_open_delay", values.CinemaOpenDelay);
  number("rate_menu_experiment_variant", values.RateMenuExperimentVariant);
  number("rate_menu_experiment_delay", values.RateMenuExperimentDelay);
  number("first_time_purchase_duration", values.FirstTimePurchaseDuration);
  number("first_time_purchase_reopen_duration", values.FirstTimePurchaseReOpenDuration);
  ReadFirstTimePack(values, service.RemoteString("first_time_purchase"));
}
