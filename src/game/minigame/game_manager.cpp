/*
 * Runs a round as a chain of states, where each step starts the next through a timed routine or a
 * panel's `OnBecameInvisible`. During play, `Play` writes the elapsed time and then asks the
 * mission whether the round goes on. A win leads from the result dialog to the reward panel. A
 * loss stops time, shows the banner and the dialog, and ends in `HandBack`, which stores the gold
 * and leaves for the main menu, with or without an ad.
 */
#include "game/minigame/game_manager.h"

#include "game/core/events.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/loading_controller.h"
#include "game/core/scenes/scene_loader.h"
#include "game/minigame/entry_gate.h"
#include "game/minigame/missions.h"
#include "game/minigame/notification_end_game.h"
#include "game/minigame/reward_manager.h"
#include "game/minigame/ui_controller.h"
#include "game/services/fire_base_event.h"
#include "game/services/one_tracker.h"
#include "game/services/placements/ads_controller.h"
#include "game/ui/hud/notifications.h"

namespace minigame {
namespace {

using ZXAds::AdPlacement;
using ZXAds::AdsController;

constexpr char kModeKey[] = "MINI_GAME_MODE";

// How many rounds have handed their gold back since the game was started.
PerRun<int> playTimeCount;

// The list is read by position: slot 1 serves REWARD and slot 0 anything else. With a single
// mission listed, REWARD finds 1 < 1 false and gets an empty reference.
Ref<Mission> MissionOf(GAME_MODE mode) {
  const auto manager = MissionManager::Instance();
  const std::size_t index = mode == GAME_MODE::REWARD ? 1 : 0;
  return manager && index < manager->missions.size() ? manager->missions[index] : Ref<Mission>();
}

// The count excludes the round just played, so with an interval of 3 the ad falls due after rounds
// 1, 4 and 7 of a run. An interval of 0 cannot be a divisor; it makes only the first round due.
bool IsAdDue(int earlierRounds) {
  if (PlayerPrefsManager::GetInt("first_time_purchase") > 0) return false;
  const int interval = RemoteSettingsConfig::Values().FinishMiniGameAdsInterval;
  return (interval == 0 ? earlierRounds : earlierRounds % interval) == 0;
}

void OnFinishAdStarted(ZXAds::AdNetwork network, AdPlacement placement) {
  if (const auto curtain = LoadingController::Instance()) curtain->Closed();
  OneTracker::Instance()->TriggerEvent(
      fmt::format(FireBaseEvent::EVENT_ADS_START_FINISH_MINIGAME, EnumName(network), EnumName(placement)),
      {{"ad_network", EnumName(network)}, {"ad_placement", EnumName(placement)}});
}

}  // namespace

Ref<GameManager> GameManager::Instance() { return FindFirst<GameManager>(); }

GAME_MODE GameManager::GetGameMode() {
  const bool wantsReward = PlayerPrefsManager::GetInt(kModeKey) == static_cast<int>(GAME_MODE::REWARD);
  return wantsReward && MissionOf(GAME_MODE::REWARD) ? GAME_MODE::REWARD : GAME_MODE::NORMAL;
}

void GameManager::SetGameMode(GAME_MODE mode) { PlayerPrefsManager::SetInt(kModeKey, static_cast<int>(mode)); }

void GameManager::Describe(Fields& fields) {
  AbstractFSMBehaviour::Describe(fields);
  fields.State("playingTime", playingTime);
}

// Steps that have to wait run as routines. `OnDisable` stops them all, so disabling this component
// also keeps a pending wait from switching the state.
void GameManager::InitStates() {
  RegisterState(loadingState, [this] { StartRoutine(WaitForCurtain()); });
  RegisterState(introState, &GameManager::ShowIntro);
  RegisterState(notificationReadyState, [this] { StartRoutine(CountDown()); });
  RegisterState(playingState, &GameManager::BeginPlay, &GameManager::Play);
  RegisterState(winState, &GameManager::Win);
  RegisterState(gameOverState, &GameManager::GameOver);
  RegisterState(rewardState);
  SwitchState(loadingState);
}

void GameManager::OnStart() {
  AbstractFSMBehaviour::OnStart();
  // Chosen once here: a later `SetGameMode` does not change the mission of the round in progress.
  mainMission = MissionOf(GetGameMode());
  if (const auto ads = AdsController::Instance()) ads->Load(AdPlacement::FinishMiniGame);
}

Routine GameManager::WaitForCurtain() {
  co_await Seconds(2);
  SwitchState(introState);
}

void GameManager::ShowIntro() {
  UIController::Instance()->ShowIntroPanel().OnBecameInvisible = {this,
                                                                  [this] { SwitchState(notificationReadyState); }};
}

Routine GameManager::CountDown() {
  co_await Seconds(1);
  co_await NotificationReadyGame::ShowUp();
  co_await Seconds(0.5f);
  SwitchState(playingState);
}

void GameManager::BeginPlay() {
  // The holes start on this signal. The clock starts beside it, so the intro and the countdown
  // don't use up the mission's time.
  OnGameReady();
  startTime = Time::Now();
}

void GameManager::Play() {
  // Must come before `GetState()`, since the missions read `playingTime` back from this object.
  playingTime = static_cast<float>(Time::Now() - startTime);
  const MISSION_STATE state = mainMission ? mainMission->GetState() : MISSION_STATE::UNKNOWN;
  if (state == MISSION_STATE::FAILED) return SwitchState(gameOverState);
  if (state == MISSION_STATE::SUCCESS) return SwitchState(winState);
  const auto ui = UIController::Instance();
  if (ui && state == MISSION_STATE::TRYING) ui->SetClockSeconds(playingTime);
}

// Both signals go out before the check, so the holes fall silent even where no result can be
// shown.
bool GameManager::EndPlay(bool isWon) {
  GlobalEventsTrigger::TriggerEventOnMiniGamePelkinEnd();
  OnGameFinished(isWon);
  return UIController::Instance() && ScoreManager::Instance();
}

void GameManager::Win() {
  if (EndPlay(true)) FinishGiftMode(ShowResult());
}

void GameManager::FinishGiftMode(WinLoseDialog& dialog) {
  Log::Info("Finish Gift Mode");
  dialog.OnBecameInvisible = [] {
    Log::Info("Show reward panel");
    UIController::Instance()->ShowRewardPanel();
  };
}

void GameManager::GameOver() {
  if (!EndPlay(false)) return;
  Log::Info("game mode is: {}", EnumName(GetGameMode()));
  // Stops game time only. The banner waits in real seconds, so `Celebrate` still gets past it.
  Pause(true);
  StartRoutine(Celebrate());
}

Routine GameManager::Celebrate() {
  co_await NotificationEndGame::ShowUp();
  ShowResult().OnBecameInvisible = {this, &GameManager::HandBack};
}

// Call it only after `EndPlay` has returned true: neither instance is checked again here.
WinLoseDialog& GameManager::ShowResult() {
  const Point score = ScoreManager::Instance()->currentPoint;
  WinLoseDialog& dialog = UIController::Instance()->ShowWinLoseDialog();
  dialog.SetCoinText(score.goldNumber);
  dialog.SetZombieCountText(score.enemyNumber);
  return dialog;
}

// Saves the winnings before any way out is taken, so that they are in the save when the main menu
// opens.
void GameManager::HandBack() {
  EntryGate::MarkRoundEnd();
  RewardManager::SetRewardKey(REWARD_ID::GOLD);
  RewardManager::SetRewardValue(ScoreManager::Instance()->currentPoint.goldNumber);
  const Intent intent("MainMenu");
  // The counter is read before it grows, so the first round of a run passes 0.
  if (IsAdDue((*playTimeCount)++)) return ShowFinishMinigameAds(intent);
  SceneLoader::Load(intent);
}

void GameManager::ShowFinishMinigameAds(const Intent& intent) {
  if (!AdsController::IsAdsLoaded(AdPlacement::FinishMiniGame)) return SceneLoader::Load(intent);
  // The callback below keeps only the scene's name, so the intent's extras are handed over first.
  SceneLoader::PutExtras(intent);
  // A network may report both a failure and an end.
  const auto leave = [this, scene = intent.SceneName](auto&&...) {
    // The first report reads false here and goes on; a second one reads true and stops, so the
    // scene is loaded once.
    if (std::exchange(isAdOver, true)) return;
    Log::Info("loading ad completed");
    // Undoes the stop made in `GameOver`.
    Pause(false);
    const auto curtain = LoadingController::Instance();
    if (!curtain) return SceneLoader::LoadScene(scene);
    curtain->Closed();
    curtain->LoadingWithoutClose(scene);
  };
  try {
    // One lambda serves both outcomes, because it accepts and ignores whatever arguments each
    // callback brings.
    AdsController::Instance()->ShowAd(
        AdPlacement::FinishMiniGame,
        {.OnAdCompleted = {this, leave}, .OnAdStarted = &OnFinishAdStarted, .OnAdFailedToLoad = {this, leave}});
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    SceneLoader::Load(intent);
  }
}

}  // namespace minigame
