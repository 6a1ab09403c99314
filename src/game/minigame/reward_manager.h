#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace minigame {

class Reward;

// What a round can win. The numbers are stored, and the main menu pays only gold and rubies.
enum class REWARD_ID { NONE, GOLD, RUBY, HEATH, AK47, FLAMEGUN, BLADEGUN, SHOTGUN, CHAINSAW, ROCKET, MINIGUN };
ENUM_NAMES(REWARD_ID, NONE, GOLD, RUBY, HEATH, AK47, FLAMEGUN, BLADEGUN, SHOTGUN, CHAINSAW, ROCKET, MINIGUN)

// Lists the gifts that the boxes may hold, and keeps a round's winnings in the save until the main menu has paid them.
class RewardManager : public InstanceManager<RewardManager> {
 public:
  static REWARD_ID GetCurretRewardId();
  static int GetCurrentRewardValue();
  static void SetRewardKey(REWARD_ID id);
  static void SetRewardValue(int value);

  void Describe(Fields& fields) override { fields.Optional("giftPrefabs", giftPrefabs); }

  Ref<Reward> CurrentReward() const { return currentReward; }
  // Also saves it.
  void SetCurrentReward(Ref<Reward> reward);
  static void SaveReward(const Reward& reward);

  std::vector<Template> giftPrefabs;

 private:
  static constexpr char rewardIdKey[] = "REWARD_KEY";
  static constexpr char rewardValuekey[] = "REWARD_VALUE";

  Ref<Reward> currentReward;
};

}  // namespace minigame
