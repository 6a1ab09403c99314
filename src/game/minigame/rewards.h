#pragma once

#include "engine/render/sprite.h"
#include "game/minigame/reward_manager.h"

class Text;

namespace minigame {

// What a gift box holds. Its Animator has "reward_showup", "reward_fadeOut" and "reward_show_static".
class Reward : public Component {
 public:
  void Describe(Fields& fields) override;

  // Leaves it for the main menu to pay.
  virtual void Save() const { RewardManager::SetRewardKey(rewardId); }
  // Shows it as won, and then fades it out.
  void OpenToGetGift() { StartRoutine(ShowAsWon()); }
  // Shows what the player missed.
  void OpenToShowGift() { Reveal("reward_show_static"); }
  void Disappear() { StartRoutine(FadeOut()); }

  Signal<Reward&> OnDisappearingFinished;

 protected:
  REWARD_ID rewardId = REWARD_ID::NONE;

 private:
  void OnDisable() override { CancelCalls(); }
  void Reveal(std::string_view state);
  Routine ShowAsWon();
  Routine FadeOut();

  // It is shown for twice this many seconds.
  float intervalAppearing = 2;
};

// A gift of so much of one thing.
class AmountReward : public Reward {
 public:
  void Describe(Fields& fields) override;
  void Save() const override;

 protected:
  AmountReward(REWARD_ID id, const char* amountField) : amountField(amountField) { rewardId = id; }

 private:
  void OnCreate() override;

  // What content calls the amount.
  const char* amountField;
  int amount = 0;
  Ref<Text> label;
};

class GoldReward : public AmountReward {
 public:
  GoldReward() : AmountReward(REWARD_ID::GOLD, "Golds") {}
};

class RubyReward : public AmountReward {
 public:
  RubyReward() : AmountReward(REWARD_ID::RUBY, "Rubys") {}
};

class HealthReward : public AmountReward {
 public:
  HealthReward() : AmountReward(REWARD_ID::HEATH, "Health") {}
};

// Both currencies. Only its authored `rewardId` is saved.
class MoneyReward : public Reward {
 public:
  void Describe(Fields& fields) override;

  int Golds = 0;
  int Rubys = 0;
};

// One of the weapons that it has a picture of, drawn anew each time it is enabled and shown in its first Image.
class WeaponReward : public Reward {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Sprite ak47, minigun, shotgun, bladegun, flamegun, chainsaw, rocket;
};

}  // namespace minigame
