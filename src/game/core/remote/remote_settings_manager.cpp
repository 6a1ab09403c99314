/*
 * Turns the fetched sections into typed settings and applies the rule for the running version.
 * Init starts the fetch, a successful answer leads to LoadConfig, and the event goes out last so
 * that listeners read the new values. Sections are parsed one by one, so a bad one keeps what it
 * held while the others still load.
 */
#include "game/core/remote/remote_settings_manager.h"

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "game/core/helpers/json.h"
#include "game/core/helpers/text.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_server.h"
#include "platform/build_info.h"

// The JSON keys are the field names themselves, so renaming a field here also changes the key that
// is read. A missing key takes the value of a default-constructed struct, not the one held before.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameCommonSettings, is_disable_for_release, google_analytics_id,
                                                gift_box_interval, gift_box_chance_get_item, gift_box_free_coins,
                                                lucky_spin_cost, lucky_spin_times_free, lucky_spin_coin_small,
                                                lucky_spin_coin_big, is_enable_promotion_panel, promotion_data_url,
                                                is_show_lucky_spin_after_splash_ads, times_wait_show_interstitial_popup)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameSettings::Range, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    GameSettings, coin_reward_per_level, coin_reward_watch_ads, cost_hint, cost_clean, is_disable_for_release,
    is_show_vantor_ads_first, is_disable_all_ads, is_enable_promotion_panel, is_enable_rate_panel,
    is_enable_ice_block_coin, times_play_show_ads, times_pause_show_ads, times_play_show_rate,
    times_play_show_free_gift, times_play_start_show_extend_ads, times_play_show_ads_extend, gift_box_interval,
    gift_box_chance_get_item, gift_box_free_coin_big, lucky_spin_times_free, lucky_spin_cost, coin_pack_small,
    coin_pack_normal, coin_pack_big, coin_ice_packs, coin_ice_spawn_interval, coin_ice_max_times, times_play_show_iaps)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VersionActiveSetting, version, bonus_active_time, is_disable_all)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GoogleAdData, appId, rewardId, bannerId, videoId, nativeId, staticId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VantorAdData, gameId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdNetworkSetting, prioritys, nativePrioritys, googleAdData,
                                                vantorAdData, ironSourceAppId, bannerAnchor, FacebookNatives,
                                                AdmobNatives, facebookNativePlacementId)

namespace {

constexpr char TAG[] = "REMOTE CONFIG";
constexpr int kDefaultCoin = 250;

// A member that is null keeps its default, as a missing one does.
template <class T>
std::optional<T> ParseSection(const std::string& text) {
  // Null members are erased because converting null to a number or string would throw and lose the
  // whole section. With {"cost_hint": null, "cost_clean": 40}, cost_hint takes its default and
  // cost_clean becomes 40. This covers the top level alone; a null deeper down is still passed to
  // the conversion. Text that holds something other than an object throws at get_ref.
  auto tree = MyJsonHelper::ParseUntrusted(text);
  if (tree.is_null()) return std::nullopt;
  std::erase_if(tree.get_ref<nlohmann::json::object_t&>(), [](const auto& member) { return member.second.is_null(); });
  return tree.get<T>();
}

// A version may come bare, as well as quoted.
template <>
std::optional<std::string> ParseSection(const std::string& text) {
  // Bare text such as 1.2.3 is not valid JSON, so parsing must not throw here. That text is
  // returned as it came, and so is 1.2, which parses as a number. A quoted "1.2.3" loses its
  // quotes.
  const auto tree = MyJsonHelper::ParseUntrusted(text, /*allowExceptions=*/false);
  return tree.is_string() ? tree.get<std::string>() : text;
}

}  // namespace

void RemoteSettingsManager::Describe(Fields& fields) {
  fields.Required("remoteServer", remoteServer);
  fields.Optional("gameSettingsText", gameSettingsText);
  fields.Optional("adNetworkSetting", adNetworkSetting);
  fields.State("gameVersion", gameVersion);
}

void RemoteSettingsManager::Init() {
  // Subscribes before fetching, because the answer may come while Fetch is still running and would
  // otherwise be missed.
  remoteServer->OnFetchDone.Add(this, &RemoteSettingsManager::OnFetchDone);
  remoteServer->Fetch();
}

void RemoteSettingsManager::OnFetchDone(bool isSuccess) {
  // After a failed fetch the settings stay as they are and no event is raised, so listeners must
  // be able to work without one.
  if (isSuccess) OnRemoteLoadSuccess();
}

void RemoteSettingsManager::OnRemoteLoadSuccess() {
  LoadConfig();
  EventManager::Instance().TriggerEvent(OnRemoteConfigLoaded{});
}

// Writes to originData after the parse has succeeded, so a missing key, empty text, a JSON null or
// a JSON exception leaves the old section untouched. A success replaces the section as a whole and
// does not merge it with the old one.
template <class T>
void RemoteSettingsManager::GetJsonSetting(const std::string& key, T& originData) {
  if (!remoteServer->HasKey(key)) return HLog::E(TAG, "Key not found: " + key);
  const std::string text = remoteServer->GetData(key);
  if (text.empty()) return HLog::E(TAG, "Value of key is null: " + key);
  try {
    const std::optional<T> section = ParseSection<T>(text);
    if (!section) return HLog::E(TAG, "Data of key is null: " + key);
    originData = *section;
    HLog::D(TAG, "Get setting successful: " + key);
  } catch (const nlohmann::json::exception& error) {
    HLog::E(TAG, fmt::format("Get setting fail with error: \n{}", error.what()));
  }
}

void RemoteSettingsManager::LoadConfig() {
  GetJsonSetting("GameVersion", gameVersion);
  GetJsonSetting("GameSettings", gameSettings);
  GetJsonSetting("GameCommonSettings", gameCommonSettings);
  GetJsonSetting("VersionActiveSetting", versionActiveSetting);
  GetJsonSetting("AdNetworkSetting", adNetworkSetting);
  // Has to follow the loads, since it compares the fresh VersionActiveSetting and overwrites a
  // flag that GameCommonSettings has just brought in.
  HandleVersionActive();
}

void RemoteSettingsManager::HandleVersionActive() {
  // The spelling is part of the saved data. Changing it would make a device that has already
  // activated do so again.
  constexpr char kActivatedKey[] = "verion_actived";
  if (versionActiveSetting.version != platform::Version()) {
    return Log::Info("Qrv-Version active fail different version!");
  }
  // Comes before the checks below so that the flag is applied on each load for a matching version,
  // even when the activation itself was done long ago.
  gameCommonSettings.is_disable_for_release = versionActiveSetting.is_disable_all;
  if (PlayerPrefsManager::HasKey(kActivatedKey)) return Log::Info("Qrv-Version actived before!");
  if (versionActiveSetting.bonus_active_time <= 0) return Log::Info("Qrv-Not need to wait!");

  platform::DeviceBridge* bridge = Device::Current().phone.bridge;
  if (!bridge) return Log::Error("Java Obj is null");
  try {
    if (!bridge->SetActivity()) return Log::Error("Activity is null");
    bridge->SetActiveTime(versionActiveSetting.bonus_active_time);
    // Stored after the bridge calls have returned, so an activation that fails or throws is tried
    // again at a later load.
    PlayerPrefsManager::SetInt(kActivatedKey, 1);
    Log::Info("Qrv-Version active Success!");
  } catch (const std::exception& error) {
    Log::Error("Qrv-Version active fail: {}", error.what());
  }
}

int RemoteSettingsManager::GetRandomCoin() const {
  return gameSettings.coin_ice_packs.empty() ? kDefaultCoin : Random::Pick(gameSettings.coin_ice_packs);
}

int RemoteSettingsManager::GetBigestCoin() const {
  // Takes the last entry without comparing, so the list has to be in ascending order for this to
  // be the largest: 50, 100, 200 gives 200.
  return gameSettings.coin_ice_packs.empty() ? kDefaultCoin : gameSettings.coin_ice_packs.back();
}

void RemoteSettingsManager::CacheGameSetting() {
  // Empty text or a JSON null leaves the current settings in place.
  if (!gameSettingsText.empty()) gameSettings = ParseSection<GameSettings>(gameSettingsText).value_or(gameSettings);
}
