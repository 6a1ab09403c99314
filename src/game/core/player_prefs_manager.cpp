/*
 * Maps each thing the player keeps to a key in the device's preference store, with no cached copy
 * in between. The typed getters and setters at the bottom go through the generic ones, and a few
 * helpers add volume limits, balance floors and list parsing. Damaged or absent data is dealt with
 * when it is read, by clamping, skipping or falling back to defaults. Changes to gold and rubies
 * also raise an event once the new balance has been written.
 */
#include "game/core/player_prefs_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/device.h"
#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/helpers/json.h"

// Members absent from the JSON keep their default-constructed values, so {"stage":4} reads as
// stage 4, level 1, star -1 and not yet celebrated.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LastFinishedLevelInfo, stage, level, star, IsActived)

namespace PlayerPrefsManager {
namespace {

platform::Preferences& Store() { return Device::Current().preferences; }

// A refused value, 1.2 for example, is only logged and the stored volume stays. NaN fails both
// comparisons and is refused too.
void SetVolume(std::string_view key, float volume, const char* outOfRange) {
  if (volume >= 0 && volume <= 1) return SetFloat(key, volume);
  Log::Error("{}", outOfRange);
}

// A damaged save may hold any number, so these keep theirs to a range in which the game's sums cannot overflow.
float GetVolume(std::string_view key) { return std::clamp(Store().GetFloat(key, 1), 0.f, 1.f); }
// A stored -20 reads as 0, and an addition starts from that 0.
int GetBalance(std::string_view key) { return std::max(GetInt(key), 0); }
// The limit is applied on reading only: a stored -4 reads as 0 and 12000 as 9999.
int GetOrdinal(std::string_view key) { return std::clamp(GetInt(key), 0, 9999); }

// The sum is made in double, which holds the sum of two ints exactly, so 2147483647 + 1 does not
// wrap before it is brought back to int.
int SaturatingSum(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

// Returns what was stored, which can differ from the plain sum: 30 with -50 stores and returns 0.
int AddToBalance(std::string_view key, int amounts) {
  const int balance = std::max(0, SaturatingSum(GetBalance(key), amounts));
  SetInt(key, balance);
  return balance;
}

// One flag for each stage, so stage 3 uses IS_FIRST_TIME_OPEN_STAGE_3.
std::string StageOpenedKey(int stage) { return fmt::format("IS_FIRST_TIME_OPEN_STAGE_{}", stage); }

// A list is stored as "3/7/". Pieces that are not numbers are skipped.
template <class Enum>
std::vector<Enum> GetList(std::string_view key) {
  std::vector<Enum> list;
  std::istringstream text(GetString(key));
  for (std::string piece; std::getline(text, piece, '/');) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto parsed = std::from_chars(piece.data(), end, value);
    // The whole piece must be a number that fits an int. "3/7a/9/" gives 3 and 9, as parsing "7a"
    // stops before its end.
    if (parsed.ec == std::errc() && parsed.ptr == end) list.push_back(static_cast<Enum>(value));
  }
  return list;
}

// Writes the slash after each number, the last one included, which is the form GetList splits.
template <class Enum>
void SetList(std::string_view key, const std::vector<Enum>& list) {
  std::string text;
  for (const Enum value : list) text += fmt::format("{}/", static_cast<int>(value));
  SetString(key, text);
}

}  // namespace

bool HasKey(std::string_view key) { return Store().HasKey(key); }
int GetInt(std::string_view key, int defValue) { return Store().GetInt(key, defValue); }
void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
double GetFloat(std::string_view key, double defValue) { return Store().GetDouble(key, defValue); }
void SetFloat(std::string_view key, double value) { Store().SetFloat(key, value); }
std::string GetString(std::string_view key, std::string_view defValue) { return Store().GetString(key, defValue); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
// Only a stored 1 counts as true; a 2 reads as false. The default goes through the same test as 1
// or 0.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) == 1; }
void SetBool(std::string_view key, bool status) { SetInt(key, status); }
std::string GetQuestJsonData(std::string_view key, std::string_view defaultData) { return GetString(key, defaultData); }
void SaveQuestJsonData(std::string_view key, std::string_view data) { SetString(key, data); }

float GetMusicVolume() { return GetVolume("music_volume"); }
void SetMusicVolume(float volume) { SetVolume("music_volume", volume, "Music Volume out of range"); }
float GetSoundVolume() { return GetVolume("sound_volume"); }
void SetSoundVolume(float volume) { SetVolume("sound_volume", volume, "Sound Volume out of range"); }

int GetSelectedStage() { return GetOrdinal("selected_stage"); }
// With a maximum of 5, a value of 8 is stored as 5. The configured maximum must not be negative,
// as std::clamp needs its bounds in order.
void SetSelectedStage(int value) {
  SetInt("selected_stage", std::clamp(value, 0, GameConfig::Instance().maxStageAvailable));
}
int GetSelectedLevel() { return GetOrdinal("selected_level"); }
void SetSelectedLevel(int value) { SetInt("selected_level", value); }
int GetCompletedStage() { return GetOrdinal("completed_stage"); }
void SetCompletedStage(int value) { SetInt("completed_stage", value); }
int GetCompletedLevel() { return GetOrdinal("completed_level"); }
void SetCompletedLevel(int value) { SetInt("completed_level", value); }
bool IsPassIntro() { return GetBool("IS_PASS_INTRO"); }
void SetIsPassIntro(bool enable) { SetBool("IS_PASS_INTRO", enable); }
bool HasProgress() { return IsPassIntro() || GetCompletedLevel() != 0 || GetCompletedStage() != 0; }
bool IsStageFirstTimeOpened(int stage) { return GetInt(StageOpenedKey(stage)) > 0; }
void SetStageOpened(int stage) { SetInt(StageOpenedKey(stage), 1); }

// With nothing stored, "{}" yields the struct's defaults. Malformed JSON or a member of the wrong
// type gives the same defaults through the catch, so a damaged save cannot stop the caller.
LastFinishedLevelInfo GetLastFinishedLevelInfo() {
  try {
    return MyJsonHelper::ParseUntrusted(GetString("LAST_FINISHED_LEVEL_INFO", "{}")).get<LastFinishedLevelInfo>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}
void SetLastFinishedLevelInfo(const LastFinishedLevelInfo& info) {
  // These names must match the struct's members, as the macro above looks them up by member name
  // when reading.
  const nlohmann::ordered_json json{
      {"stage", info.stage}, {"level", info.level}, {"star", info.star}, {"IsActived", info.IsActived}};
  SetString("LAST_FINISHED_LEVEL_INFO", json.dump());
}

int GetTutChainIndex() { return GetInt("TUT_CHAIN_INDEX"); }
void SetTutChainIndex(int index) { SetInt("TUT_CHAIN_INDEX", index); }
float GetTotalZombiesKilled() { return Store().GetFloat("TOTAL_KILLED_ZOMBIES_SAVE_KEY"); }
void SaveTotalZombiesKillded(float value) { SetFloat("TOTAL_KILLED_ZOMBIES_SAVE_KEY", value); }
int GetPlayerExp() { return GetInt("PLAYER_EXP"); }
// Shares the saturating sum with the balances but not their floor at 0.
void AddPlayerExp(int exp) { SetInt("PLAYER_EXP", SaturatingSum(GetPlayerExp(), exp)); }

int GetGolds() { return GetBalance("GOLD_KEY"); }
// The balance is written while the event is being built, so a listener that calls GetGolds already
// sees the new value. Withdrawing 50 from 30 sends -50 with a balance of 0.
void AddGolds(int amounts) {
  EventManager::Instance().TriggerEvent(OnGoldChange{amounts, AddToBalance("GOLD_KEY", amounts)});
}
int GetRubys() { return GetBalance("RUBY_KEY"); }
void AddRubys(int amounts) {
  EventManager::Instance().TriggerEvent(OnRubyChange{amounts, AddToBalance("RUBY_KEY", amounts)});
}

// Reads true until something is stored, unlike the flag below, which starts as false.
bool IsFirstTimeUseMissileSupport() { return GetBool("IS_FIRST_TIME_USE_MISSILE_SUPPORT", true); }
void SetFirstTimeUseMissileSupport(bool enable) { SetBool("IS_FIRST_TIME_USE_MISSILE_SUPPORT", enable); }
bool IsCanUseMissileSupport() { return GetBool("IS_CAN_USE_MISSILE_SUPPORT"); }
void SetCanUseMissileSupportStatus(bool enable) { SetBool("IS_CAN_USE_MISSILE_SUPPORT", enable); }

std::vector<WEAPON_TYPE> GetEquipedWeapon() { return GetList<WEAPON_TYPE>("EQUIPED_WEAPON"); }
void SetEquipedWeapon(const std::vector<WEAPON_TYPE>& weapons) { SetList("EQUIPED_WEAPON", weapons); }
std::vector<ATTRIBUTE_TYPE> GetEquipeAttributes() { return GetList<ATTRIBUTE_TYPE>("EQUIPED_ATTRIBUTE"); }
void SetEquipedAttributes(const std::vector<ATTRIBUTE_TYPE>& attributes) { SetList("EQUIPED_ATTRIBUTE", attributes); }
std::vector<BONUS_ATTRIBUTE_TYPE> GetEquipeBonusAttributes() {
  return GetList<BONUS_ATTRIBUTE_TYPE>("EQUIPED_BONUS_ATTRIBUTE");
}
void SetEquipedBonusAttributes(const std::vector<BONUS_ATTRIBUTE_TYPE>& attributes) {
  SetList("EQUIPED_BONUS_ATTRIBUTE", attributes);
}
float GetFastReloadingValue() { return Store().GetFloat("FAST_RELOADING"); }
void SetFastReloadingValue(float value) { SetFloat("FAST_RELOADING", value); }

// Read as a double because a float holds whole numbers exactly only up to 16777216, which is about
// 194 days of seconds.
double GetLastX2Time() { return GetFloat("last_x2_time"); }
void SetLastX2Time(double time) { SetFloat("last_x2_time", time); }
double GetLastHalloweenPlay() { return GetFloat("last_halloween_time"); }
void SetLastHalloweenPlay(double value) { SetFloat("last_halloween_time", value); }

int GetFirstTimePurchaseTimeStampToEnd() { return GetInt("FIRST_TIME_PURCHASE_TIME_STAMP_END", -1); }
void SetFirstTimePurchaseTimeStampToEnd(int timeStamp) { SetInt("FIRST_TIME_PURCHASE_TIME_STAMP_END", timeStamp); }
int GetFirstTimePurchaseReopenTimeStamp() { return GetInt("FIRST_TIME_PURCHASE_REOPEN_TIME_STAMP", -1); }
void SetFirstTimePurchaseReOpenTimeStamp(int timeStamp) { SetInt("FIRST_TIME_PURCHASE_REOPEN_TIME_STAMP", timeStamp); }

}  // namespace PlayerPrefsManager
