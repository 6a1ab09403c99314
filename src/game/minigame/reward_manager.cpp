/*
 * Keeps a reward's id and value as two separate numbers in the player's saved settings, so they
 * can be read without an instance.
 */
#include "game/minigame/reward_manager.h"

#include "game/core/player_prefs_manager.h"
#include "game/minigame/rewards.h"

namespace minigame {

REWARD_ID RewardManager::GetCurretRewardId() { return static_cast<REWARD_ID>(PlayerPrefsManager::GetInt(rewardIdKey)); }

int RewardManager::GetCurrentRewardValue() { return PlayerPrefsManager::GetInt(rewardValuekey); }

void RewardManager::SetRewardKey(REWARD_ID id) { PlayerPrefsManager::SetInt(rewardIdKey, static_cast<int>(id)); }

void RewardManager::SetRewardValue(int value) { PlayerPrefsManager::SetInt(rewardValuekey, value); }

// The reward must not be empty, as it is dereferenced to save it at once.
void RewardManager::SetCurrentReward(Ref<Reward> reward) {
  currentReward = reward;
  SaveReward(*reward);
}

void RewardManager::SaveReward(const Reward& reward) { reward.Save(); }

}  // namespace minigame
