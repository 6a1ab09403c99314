#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/money_system.h"
#include "game/core/sound/sound_manager.h"

// One day of the schedule. The schedule follows the number of claims, so a missed day costs nothing.
struct DailyBonus {
  static int ClaimCount();
  // On any date but that of the last claim.
  static bool CanClaim();
  // Records today's claim, and that its reward is owed, so that not even a crash can part the two.
  static void ClaimDailyBonus(ZxCoin reward = {});
  static void PayWhatIsOwed();

  void Describe(Fields& fields);

  Sprite image;
  ZxCoin reward;
};

// One day's cell in the schedule.
class DailyBonusItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetBonus(const DailyBonus& bonus);
  void SetTitle(const std::string& title) { day->text = title; }
  void Checked(bool isChecked) { checkedIcon->SetActive(isChecked); }

 private:
  Ref<Image> icon;
  Ref<SceneObject> checkedIcon;
  Ref<Text> day;
  Ref<Text> reward;
};

// The chest that opens on a claim, in real time. It pays the claim as it shows the reward, or at once if it is cut
// short. The Animator beside it has "show_reward" and "hide_reward".
class DailyBonusAnim : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowReward(const DailyBonus& bonus);
  void StopAllAnimations() { Object().SetActive(false); }

 private:
  void OnDisable() override { DailyBonus::PayWhatIsOwed(); }
  Routine PlayShowRewardAnim();
  Routine RewardEnd();

  Ref<Image> icon;
  Ref<Text> reward;
  Ref<Skeleton> dailyBonusOpenAnim;
  std::string animationStart, animationNormal, animationOpen, animationOpen4ever, animationClose, animationEnd;
  AudioClipExtend soundShake, soundOpen, soundReward;
};

// The daily bonus in the menu scene. It pays a claim whose chest the last run did not live to open, and a button may be
// bound to `ShowDialogFromMapMenu`.
class DailyBonusController : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowDialogFromMapMenu();

 private:
  void OnStart() override { DailyBonus::PayWhatIsOwed(); }
  Routine ShowDialogSoon();

  RoutineHandle opening;
};
