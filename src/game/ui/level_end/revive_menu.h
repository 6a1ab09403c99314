#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/one_tracker.h"
#include "game/ui/framework/menu.h"

class Animator;
class GamePlayManager;

// Offers the fallen hero another life, for rubies or a video, against a clock that runs in real time and starts over
// whenever the menu comes back to the front. It answers the level exactly once.
class ReviveMenu : public MenuOf<ReviveMenu> {
 public:
  static void Show();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void OnMenuBecameVisible() override { RestartCountdown(); }
  void OnBackPressed() override { seconds = std::min(seconds, 0); }

 private:
  void OnCreate() override;
  void Init();
  void RestartCountdown();
  Routine CountDown();
  void OnDiamondClick();
  void OnFreeClick();
  void OnVideoEnd(bool isCompleted);
  void VisitBank();
  // False when the wallet is short.
  bool BuyRevive();
  void Answer(bool isRevived);

  Ref<Button> btnDiamond;
  Ref<Button> btnFree;
  Ref<Text> txtClock;
  // It has the number "beatMultiplier" and the trigger "explosion".
  Ref<Animator> heartAnimator;
  Sound tickSound;
  Ref<GamePlayManager> level;
  // The value still to be shown.
  int seconds = 0;
  bool hasAnswered = false;
  std::vector<Parameter> parameters;
};
