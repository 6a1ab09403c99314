/*
 * Plays a gift's reveal and stores what it is worth. A won gift is revealed, waits, fades and then
 * raises `OnDisappearingFinished`, while a missed one is only revealed. The id that `Save` hands
 * to RewardManager comes from content, from a constructor, or from a draw on being enabled.
 */
#include "game/minigame/rewards.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text.h"

namespace minigame {

void Reward::Describe(Fields& fields) {
  fields.Optional("intervalAppearing", intervalAppearing);
  fields.Method("Disappear", &Reward::Disappear);
}

void Reward::Reveal(std::string_view state) {
  // Once revealed, a gift no longer answers presses on its own button, if it has one.
  if (const auto button = Object().GetComponentInChildren<Button>()) button->SetEnabled(false);
  GetComponent<Animator>()->Play(state);
}

Routine Reward::ShowAsWon() {
  Log::Info("game object name: {}", Object().name);
  Reveal("reward_showup");
  co_await Seconds(intervalAppearing);
  // Disabling the gift cancels this call through `OnDisable`, so one taken away early does not
  // start to fade.
  CallLater("Disappear", intervalAppearing);
}

Routine Reward::FadeOut() {
  GetComponent<Animator>()->Play("reward_fadeOut");
  co_await Seconds(2);
  OnDisappearingFinished(*this);
}

void AmountReward::Describe(Fields& fields) {
  // The key comes from the subclass, such as "Golds" for GoldReward.
  fields.Required(amountField, amount);
  fields.Optional("label", label);
  Reward::Describe(fields);
}

void AmountReward::OnCreate() {
  if (label) label->text = TextUtil::N0(amount);
}

void AmountReward::Save() const {
  Reward::Save();
  RewardManager::SetRewardValue(amount);
}

void MoneyReward::Describe(Fields& fields) {
  Reward::Describe(fields);
  fields.Optional("rewardId", rewardId);
  fields.Optional("Golds", Golds);
  fields.Optional("Rubys", Rubys);
}

void WeaponReward::Describe(Fields& fields) {
  Reward::Describe(fields);
  fields.Optional("ak47", ak47);
  fields.Optional("minigun", minigun);
  fields.Optional("shotgun", shotgun);
  fields.Optional("bladegun", bladegun);
  fields.Optional("flamegun", flamegun);
  fields.Optional("chainsaw", chainsaw);
  fields.Optional("rocket", rocket);
}

void WeaponReward::OnEnable() {
  using enum REWARD_ID;
  std::vector<std::pair<REWARD_ID, Sprite>> weapons{{AK47, ak47},         {MINIGUN, minigun},   {SHOTGUN, shotgun},
                                                    {BLADEGUN, bladegun}, {FLAMEGUN, flamegun}, {CHAINSAW, chainsaw},
                                                    {ROCKET, rocket}};
  // Only weapons with a picture take part: with just `ak47` and `rocket` set, the draw is between
  // those two. With none set, `rewardId` and the image stay as they were.
  std::erase_if(weapons, [](const auto& weapon) { return !weapon.second; });
  if (weapons.empty()) return;
  const auto& [id, picture] = Random::Pick(weapons);
  rewardId = id;
  if (const auto image = Object().GetComponentInChildren<Image>()) image->sprite = picture;
}

}  // namespace minigame
