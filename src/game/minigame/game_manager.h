#pragma once

#include "game/core/state_machine.h"
#include "game/minigame/score_manager.h"

class Intent;

namespace minigame {

class Mission;
class WinLoseDialog;

// A hunt for gold, or for enough hits to win a gift. The numbers are stored.
enum class GAME_MODE { NORMAL = 1, REWARD = 2 };
ENUM_NAMES(GAME_MODE, NORMAL, REWARD)

// Runs one round of whack-a-zombie: the intro, the countdown, play for as long as the mission says, the result, and the
// way back to the main menu.
class GameManager : public AbstractFSMBehaviour {
 public:
  static Ref<GameManager> Instance();
  // The stored mode. One that is unknown, or that the scene has no mission for, counts as NORMAL.
  static GAME_MODE GetGameMode();
  static void SetGameMode(GAME_MODE mode);
  static void Pause(bool isPause) { Time::SetScale(isPause ? 0 : 1); }

  void Describe(Fields& fields) override;
  // Empty in a scene without missions, where play never ends.
  Ref<Mission> MainMission() const { return mainMission; }
  // The hits so far.
  int Lives() const { return ScoreManager::Instance() ? ScoreManager::Instance()->currentPoint.enemyNumber : 0; }
  // Has the reward panel follow the dialog.
  void FinishGiftMode(WinLoseDialog& dialog);
  // Leaves for the intent's scene, after an ad if there is one.
  void ShowFinishMinigameAds(const Intent& intent);

  // Seconds of game time.
  float playingTime = 0;
  Signal<> OnGameReady;
  // Whether the round was won.
  Signal<bool> OnGameFinished;

 private:
  void InitStates() override;
  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine WaitForCurtain();
  void ShowIntro();
  Routine CountDown();
  void BeginPlay();
  void Play();
  // False when the scene has nothing to show a result with.
  bool EndPlay(bool isWon);
  void Win();
  void GameOver();
  Routine Celebrate();
  WinLoseDialog& ShowResult();
  void HandBack();

  BaseState loadingState{"loading_state"};
  BaseState introState{"intro_state"};
  BaseState notificationReadyState{"notification_ready_state"};
  BaseState playingState{"playing_state"};
  BaseState winState{"win_state "};
  BaseState gameOverState{"game_over_state"};
  BaseState rewardState{"reward_state"};

  Ref<Mission> mainMission;
  double startTime = 0;
  bool isAdOver = false;
};

}  // namespace minigame
