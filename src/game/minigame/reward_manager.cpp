#include "game/minigame/reward_manager.h"

#include "game/core/player_prefs_manager.h"
#include "game/minigame/rewards.h"

namespace minigame {
namespace {

constexpr char kRewardIdKey[] = "REWARD_KEY";
constexpr char kRewardValueKey[] = "REWARD_VALUE";

}  // namespace

REWARD_ID RewardManager::GetCurretRewardId() {
  return static_cast<REWARD_ID>(PlayerPrefsManager::GetInt(kRewardIdKey));
}

int RewardManager::GetCurrentRewardValue() { return PlayerPrefsManager::GetInt(kRewardValueKey); }

void RewardManager::SetRewardKey(REWARD_ID id) { PlayerPrefsManager::SetInt(kRewardIdKey, static_cast<int>(id)); }

void RewardManager::SetRewardValue(int value) { PlayerPrefsManager::SetInt(kRewardValueKey, value); }

void RewardManager::SetCurrentReward(Ref<Reward> reward) {
  currentReward = reward;
  SaveReward(*reward);
}

void RewardManager::SaveReward(const Reward& reward) { reward.Save(); }

}  // namespace minigame
