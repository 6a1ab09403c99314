#pragma once

#include <optional>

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
  // Records today's claim. It pays nothing.
  static void Claim();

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

// The chest that opens on a claim, in real time. It credits the reward as it shows it, or at once if it is cut short.
// The Animator beside it has "show_reward" and "hide_reward".
class DailyBonusAnim : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowReward(const DailyBonus& bonus);
  void StopAllAnimations() { Object().SetActive(false); }

 private:
  void OnDisable() override;
  Routine PlayShowRewardAnim();
  void Credit();

  Ref<Image> icon;
  Ref<Text> reward;
  Ref<Skeleton> dailyBonusOpenAnim;
  std::string animationStart, animationNormal, animationOpen, animationOpen4ever, animationClose, animationEnd;
  AudioClipExtend soundShake, soundOpen, soundReward;
  std::optional<ZxCoin> owed;
};

// Opens the daily bonus from the map. Bind a button to `ShowDialogFromMapMenu`.
class DailyBonusController : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowDialogFromMapMenu();

 private:
  Routine ShowDialogSoon();

  RoutineHandle opening;
};
