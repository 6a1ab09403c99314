#pragma once

#include "engine/ui/button.h"
#include "game/ui/framework/menu.h"
#include "game/ui/level_end/double_reward.h"
#include "game/ui/widgets/number_counter_effect.h"

// Offers to double what the level earned for a video, before the victory or game-over screen.
class DoubleRewardMenu : public MenuOf<DoubleRewardMenu> {
 public:
  // The callback runs once, as the menu closes, and is told whether the reward was doubled.
  static void Show(int gold, int ruby, Delegate<bool> onMenuClosed);

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}
  // Counts the amounts up from nothing.
  void Init();
  void Hide();
  void SaveCurrentTime() { reward.SaveCurrentTime(); }

 private:
  void OnStart() override;
  Routine CountUp();
  void OnDoubleClick();
  void OnVideoEnd(bool isCompleted);

  Ref<Button> buttonDouble;
  Ref<Button> buttonClose;
  Ref<NumberCounterEffect> goldTxt;
  Ref<NumberCounterEffect> rubyTxt;
  Ref<NumberCounterEffect> resultGoldTxt;
  Ref<NumberCounterEffect> resultRubyTxt;
  Ref<SceneObject> X2Gold;
  Ref<SceneObject> X2Ruby;
  DoubleReward reward;
  Delegate<bool> OnMenuClosed;
};
