#pragma once

#include "engine/tween/tween.h"
#include "game/minigame/panels.h"
#include "game/minigame/reward_panel.h"
#include "game/minigame/score_manager.h"

class Animator;
class Image;

namespace minigame {

// The score bar, with the hits, the gold, the clock and the pause button. It also opens the panels.
class UIController : public InstanceManager<UIController> {
 public:
  static Color GetColorFromRate(Color color1, Color color2, float rate) { return Lerp(color1, color2, rate); }

  void Describe(Fields& fields) override;

  IntroPanel& ShowIntroPanel() { return Shown(*introPanel); }
  WinLoseDialog& ShowWinLoseDialog() { return Shown(*winLoseDialog); }
  RewardPanel& ShowRewardPanel() { return Shown(*rewardPanel); }

  // Takes the seconds played, and shows those left.
  void SetClockSeconds(float played);
  void SetEnemyScoreText(int hits);
  // Counts up to it.
  void SetGoldScoreText(int gold);
  void OnPointChanged(Point score);

 private:
  template <class T>
  static T& Shown(T& panel) {
    panel.Show();
    return panel;
  }

  void OnStart() override { StartRoutine(SetUp()); }
  Routine SetUp();
  void ShowGold(int gold);
  void Pause();
  void OnGameFinished(bool isWon);

  Ref<Text> enemyScoreText, goldScoreText, clockText;
  Ref<Animator> enemyUIAnimator, goldUIAnimator;
  Ref<Image> clockProgress;
  Ref<Button> btnPause;
  Ref<IntroPanel> introPanel;
  Ref<PausePanel> pausePanel;
  Ref<WinLoseDialog> winLoseDialog;
  Ref<RewardPanel> rewardPanel;

  float maxSeconds = 0;
  // The gold that the label shows now.
  int tempCoints = 0;
  Tween goldCount;
};

}  // namespace minigame
