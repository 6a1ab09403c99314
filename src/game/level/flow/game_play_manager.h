#pragma once

#include <map>
#include <string>

#include "engine/audio/sound.h"
#include "engine/prelude.h"
#include "game/core/state_machine.h"

class Intent;
class PlayerController;
class WaveRoot;
struct OnEnemyDead;
struct OnGrenadeFullCharged;
struct OnPlayerHealthChange;

// Runs a level from its first frame to its last menu: loading, the intros and the countdown, play, the one revive, and
// the win or the loss. It owns the time scale, and holds what the level has earned until it ends. Everything from the
// hero's death or the last wave on is in game_play_end.cpp.
class GamePlayManager : public AbstractFSMBehaviour {
 public:
  static void SetEnabledTouchInput(bool isEnabled);

  void Describe(Fields& fields) override;

  // Pausing never changes the state.
  void Pause(bool isPause);
  void ShowPauseMenu(bool isPause);
  // Toggles between normal and triple speed.
  void SpeedUp();
  void CleanUp();
  // Also while paused.
  bool IsPlaying() const;
  bool HasEnded() const;
  // As "2-7".
  std::string GetLevelId() const;
  void SetActiveButtonUseMissile();

  // Adds to the level's totals, until it has ended.
  void AddGoldAndRuby(int gold, int ruby);
  // Money that has been earned but is still flying to its counter. Each debt is paid once: when its bearer calls Pay
  // with the number given here, or when the level is interrupted or ends.
  int Owe(int gold, int ruby);
  void Pay(int debt);
  void CancelDebt(int debt) { debts.erase(debt); }
  void SpawnCoin(Vec2 position, Delegate<> onArrival);

  void MakeGameVictory();
  void StopAllWaves();
  // The revive menu's one answer.
  void RevivePlayer(bool isSuccess);
  // Leaves the level behind a curtain that is shut at once. It shows no ad itself.
  void ShowFinishLevelAds(const Intent& intent);

  // Called when the loading state is left.
  Delegate<> OnLoadedGame;
  Ref<WaveRoot> waveRoot;
  bool IsShowReady = true;
  // The least seconds between two videos for a doubled reward.
  float intervalDelayX2 = 0;
  // The seconds on the revive menu's clock, and its price.
  int intervalRevivingClock = 120;
  int reviveRubys = 0;
  // Earned in this level, and not in the wallet before it ends.
  int tempCurrentGolds = 0;
  int tempCurrentRubys = 0;

 private:
  struct Debt {
    int gold = 0;
    int ruby = 0;
  };

  void InitStates() override;
  void OnStart() override;
  void OnDestroy() override;

  void EnterLoading();
  void ExitLoading();
  Routine Load();
  Routine MountGuns();
  void EnterDialog();
  void IntroduceEnemy();
  void GetReady();
  Routine CountDown();
  void EnterPlaying();
  Routine HintAtWeapon();
  void HintAtRescueInTime();
  void HintAtGrenade(const OnGrenadeFullCharged&);
  void HintAtRescueWhenHurt(const OnPlayerHealthChange& event);
  void RewardKill(const OnEnemyDead& event);
  void PayAllDebts();
  void SetRewindEffects(bool enable);

  void HandlePlayerDeath();
  void EnterReviving();
  Routine Rewind();
  void EndLevel(BaseState& ending);
  void StopFighting();
  void EnterWin();
  void Rate();
  void RecordWin();
  Routine Celebrate();
  void AskForRating();
  void OfferDoubleForWin();
  Routine ShowVictoryMenu(bool isDoubled);
  void EnterGameOver();
  Routine ShowGameOverMenu(bool isDoubled);

  BaseState loadingState{"loading_state"};
  BaseState onDialogSate{"on_dialog_state"};
  BaseState playingState{"playing_state"};
  BaseState pausingState{"pausing_state"};
  BaseState gameOverState{"game_over_state"};
  BaseState winLevelState{"win_level_state"};
  BaseState onRevivingState{"on_reviving_state"};

  Ref<SceneObject> gunPosition;
  Template coinPrefab;
  // Whether new themes and enemies are introduced before play.
  bool hasIntro = false;
  float intervalDelayCelebrating = 2;
  float intervalReviveEffect = 1;
  Sound rewindSound;
  // The hero's maximum health after a revive.
  float bonusReviveHealth = 100;
  float reviveAmmoClipPercent = 0;
  // The (stage, level) in which the rescue button is pointed out after some seconds of play.
  Vec2 rescueTutLevel{1, 3};
  float delayRescueTutAppear = 20;
  float requireHealthPercentageLeftToGainStar = 0.7f;

  Ref<PlayerController> playerController;
  std::map<int, Debt> debts;
  int lastDebt = 0;
  double startPlayingTime = 0;
  bool isFirstFullGrenade = true;
  bool isShowCallMissibleGuide = false;
  // Set as soon as the offer is made, whatever the answer.
  bool isRevived = false;
  int numberOfStars = 0;
  bool isComboStar = false;
  bool isHealthStar = false;
  // The hero is gone by the time the final battle's victory menu shows it.
  int healthAtWin = 0;
};
