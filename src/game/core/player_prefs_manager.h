#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ATTRIBUTE_TYPE;
enum class BONUS_ATTRIBUTE_TYPE;
enum class WEAPON_TYPE;

// The level won last, for the stage map to celebrate.
struct LastFinishedLevelInfo {
  bool operator==(const LastFinishedLevelInfo&) const = default;

  int stage = 1;
  int level = 1;
  // -1 unless the win set a new record.
  int star = -1;
  // Whether the map has celebrated it.
  bool IsActived = false;
};

// Everything the player keeps between runs. Each call reads or writes the preference store at once.
namespace PlayerPrefsManager {

// Under keys of the caller's own. Floats go in and out as doubles, which time stamps need to stay exact.
bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defValue = 0);
void SetInt(std::string_view key, int value);
double GetFloat(std::string_view key, double defValue = 0);
void SetFloat(std::string_view key, double value);
std::string GetString(std::string_view key, std::string_view defValue = {});
void SetString(std::string_view key, std::string_view value);
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool status);
std::string GetQuestJsonData(std::string_view key, std::string_view defaultData = {});
void SaveQuestJsonData(std::string_view key, std::string_view data);

// A volume outside 0 to 1 is refused.
float GetMusicVolume();
void SetMusicVolume(float volume);
float GetSoundVolume();
void SetSoundVolume(float volume);

// What is chosen for play, counted from 1. The stage is clamped to those that exist.
int GetSelectedStage();
void SetSelectedStage(int value);
int GetSelectedLevel();
void SetSelectedLevel(int value);
// The stages that are finished, and the levels finished in the stage after them.
int GetCompletedStage();
void SetCompletedStage(int value);
int GetCompletedLevel();
void SetCompletedLevel(int value);
bool IsPassIntro();
void SetIsPassIntro(bool enable);
// The intro has been passed, or a level or a stage completed.
bool HasProgress();
// True once SetStageOpened has marked it.
bool IsStageFirstTimeOpened(int stage);
void SetStageOpened(int stage);
LastFinishedLevelInfo GetLastFinishedLevelInfo();
void SetLastFinishedLevelInfo(const LastFinishedLevelInfo& info);
int GetTutChainIndex();
void SetTutChainIndex(int index);
float GetTotalZombiesKilled();
void SaveTotalZombiesKillded(float value);
int GetPlayerExp();
void AddPlayerExp(int exp);

// For the wallet. A balance stays between 0 and the largest int; its event carries the amount that was asked for.
int GetGolds();
void AddGolds(int amounts);
int GetRubys();
void AddRubys(int amounts);

bool IsFirstTimeUseMissileSupport();
void SetFirstTimeUseMissileSupport(bool enable);
bool IsCanUseMissileSupport();
void SetCanUseMissileSupportStatus(bool enable);

std::vector<WEAPON_TYPE> GetEquipedWeapon();
void SetEquipedWeapon(const std::vector<WEAPON_TYPE>& weapons);
std::vector<ATTRIBUTE_TYPE> GetEquipeAttributes();
void SetEquipedAttributes(const std::vector<ATTRIBUTE_TYPE>& attributes);
std::vector<BONUS_ATTRIBUTE_TYPE> GetEquipeBonusAttributes();
void SetEquipedBonusAttributes(const std::vector<BONUS_ATTRIBUTE_TYPE>& attributes);
float GetFastReloadingValue();
void SetFastReloadingValue(float value);

// On the clock of TimeUtilities::GetTotalSeconds2017.
double GetLastX2Time();
void SetLastX2Time(double time);
double GetLastHalloweenPlay();
void SetLastHalloweenPlay(double value);

// On the clock of KTUtilities::GetCurrentTimeStamp; -1 until set.
int GetFirstTimePurchaseTimeStampToEnd();
void SetFirstTimePurchaseTimeStampToEnd(int timeStamp);
int GetFirstTimePurchaseReopenTimeStamp();
void SetFirstTimePurchaseReOpenTimeStamp(int timeStamp);

}  // namespace PlayerPrefsManager
