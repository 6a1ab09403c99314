/*
 * Fits the shared level-end screen to a loss, with the loss rule for the offer and an offer delay
 * that starts only once the video has been paid out.
 */
#pragma once

#include "game/ui/level_end/level_end_menu.h"

// The screen of a lost level.
class GameOverMenu : public ScreenOf<GameOverMenu, LevelEndMenu> {
 public:
  static void Show(int score, int gold, int ruby, bool isDoubledReward);
  static void Hide() { Close(); }

  void OnBackPressed() override {}

 private:
  bool IsVideoOnOffer(int gold, int ruby) const override { return DoubleReward::IsOfferedForLoss(gold, ruby); }
  void OnVideoClick() override;
  void OnVideoPaid() override { DoubleReward::StampOffer(); }
  void OnMenuClick() override;
};
