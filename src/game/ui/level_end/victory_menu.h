#pragma once

#include <vector>

#include "game/ui/level_end/level_end_menu.h"

class Animator;
class StarAnimController;

// The screen of a won level. Its stars land one by one, in real time, each adding its bonus to the score and the gold.
class VictoryMenu : public ScreenOf<VictoryMenu, LevelEndMenu> {
 public:
  static constexpr int kScorePerStar = 5000;
  static constexpr int kGoldPerStar = 200;

  // The score and the gold are without the stars' bonuses.
  static void Show(int score, int combo, int health, int gold, int ruby, int starsCount, bool isComboStar,
                   bool isHealthStar, bool isDoubledReward);
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnBackPressed() override {}
  // Empties the stars.
  void Reset();

 private:
  bool IsVideoOnOffer(int gold, int ruby) const override { return DoubleReward::IsOfferedForWin(gold, ruby); }
  void OnVideoClick() override;
  void OnVideoPaid() override { Time::SetScale(1); }
  void OnMenuClick() override;
  Routine ShowStars(int starsCount);
  Routine ShowComboAndHealth(int combo, bool isComboStar, int health, bool isHealthStar);

  Ref<NumberCounterEffect> txtCombo;
  Ref<NumberCounterEffect> txtBlood;
  // Each has "get_star".
  Ref<Animator> comboAnimator;
  Ref<Animator> bloodAnimator;
  std::vector<Ref<StarAnimController>> stars;
  float intervalDelayStarEffect = 0.5f;
};
