// The hero's death and revive, and the two ends of a level with the menus that follow them.

#include "game/core/events.h"
#include "game/core/finder.h"
#include "game/core/helpers/clocks.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/scenes/loading_controller.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/flow/combo_controller.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/flow/hints.h"
#include "game/level/flow/level_manager.h"
#include "game/level/intro/intro_controller.h"
#include "game/level/waves/wave_root.h"
#include "game/player/grenades/grenade_indicator.h"
#include "game/player/player_controller.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/one_tracker.h"
#include "game/services/social/google_play_game.h"
#include "game/services/social/social_manager.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/framework/warning_menu.h"
#include "game/ui/hud/in_game_item_list.h"
#include "game/ui/hud/score_controller.h"
#include "game/ui/level_end/double_reward_menu.h"
#include "game/ui/level_end/game_over_menu.h"
#include "game/ui/level_end/notification_victory.h"
#include "game/ui/level_end/revive_menu.h"
#include "game/ui/level_end/victory_menu.h"
#include "game/ui/menus/credits_menu.h"
#include "game/ui/menus/rate_menu.h"

namespace {

constexpr int kMostStars = 3;
// The division that uses this is between integers, so a score of 2999 reports 2 points of
// experience.
constexpr int kScorePerExperience = 1000;
constexpr char kVictoryCountKey[] = "victory_count";
constexpr char kHasRatedKey[] = "show_rate_menu";

void ClearLevelUi() {
  if (const auto indicator = GrenadeIndicator::Instance()) indicator->Hide();
  Hints::KillAll();
}

int Score() {
  const auto counter = Finder::Instance()->scoreController();
  return counter ? counter->CurrentScore() : 0;
}

void ReportExperience(int score) {
  if (const auto service = Finder::Instance()->googlePlayGame()) service->UpdatePlayerExp(score / kScorePerExperience);
}

// The profile update needs both services, while the user property is set without them.
void ReportProgress() {
  const int stage = PlayerPrefsManager::GetCompletedStage();
  const int level = PlayerPrefsManager::GetCompletedLevel();
  const auto service = Finder::Instance()->googlePlayGame();
  const auto social = Finder::Instance()->socialManager();
  if (service && social)
    service->UpdateUserProfile(social->facebookUser, *LevelManager::GetAllStageData(), stage + 1, level);
  OneTracker::Instance()->SetUserProperty("highest_level", fmt::format("level_{}_{}", stage, level));
}

bool IsRatingDue() {
  if (IntroController::IsInScene() || PlayerPrefsManager::GetBool(kHasRatedKey, false)) return false;
  // An interval of -1 asks after every win and 0 never asks; the test for 0 also keeps the modulo
  // from dividing by zero. With 3, the menu is due when the stored count is 3, 6 and so on.
  // RecordWin has already counted the present win.
  const int interval = RemoteSettingsConfig::Values().RateMenuExperimentDelay;
  return interval == -1 || (interval != 0 && PlayerPrefsManager::GetInt(kVictoryCountKey, 0) % interval == 0);
}

}  // namespace

void GamePlayManager::HandlePlayerDeath() {
  if (HasEnded()) return;
  // The revive is offered once per level, and not at all when the waves have a boss; those deaths
  // go straight to game over.
  if (isRevived || (waveRoot && waveRoot->HasBoss())) return EndLevel(gameOverState);
  SwitchState(onRevivingState);
}

void GamePlayManager::EnterReviving() {
  // Stops game time, so everything up to the player's answer has to run without it. Rewind starts
  // it again.
  Pause(true);
  if (waveRoot) waveRoot->StopSpawningWave();
  SpawnerManager::Instance()->RecycleAll();
  // SpawnCoin takes its coins from the pool that was just recycled, so money still in flight is
  // credited here. A coin that reports later finds its debt gone, and Pay does nothing.
  PayAllDebts();
  ClearLevelUi();
  ReviveMenu::Show();
  isRevived = true;
}

void GamePlayManager::RevivePlayer(bool isSuccess) {
  if (!isSuccess) return EndLevel(gameOverState);
  StartRoutine(Rewind());
}

Routine GamePlayManager::Rewind() {
  // Waits in real time because the scale is still 0 from EnterReviving; a wait in game time would
  // not end.
  co_await RealSeconds(0.2f);
  Time::SetScale(1);
  SetRewindEffects(true);
  SoundManager::Instance()->PlaySound(rewindSound);
  WarningMenu::Show("Rewinding", WarningType::Normal);
  ClearLevelUi();
  // The zombies must be gone before the effect is.
  if (waveRoot) waveRoot->OnRevivedPlayer(intervalReviveEffect * 0.99f);
  // Outlasts the clearing of the zombies: with the default effect of 1 second they get 0.99
  // seconds, and the hero returns after 2.
  co_await Seconds(intervalReviveEffect + 1);

  playerController->Revive(bonusReviveHealth, reviveAmmoClipPercent);
  if (const auto grenades = FindFirst<InGameItemList>()) grenades->Reset();
  SetRewindEffects(false);
  WarningMenu::Hide();
  // Undoes the pause from EnterReviving: normal speed, touch input and music all come back.
  Pause(false);
  Guarded("OnReviveSuccess", GlobalEventsTrigger::TriggerEventOnReviveSuccess);
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_PLAYER_REVIVED);
  // Goes through EnterPlaying again, which spawns the next wave after the stop in EnterReviving
  // and restarts the clock of the rescue hint.
  SwitchState(playingState);
}

// EnterPlaying hands this to the wave root as its completion callback.
void GamePlayManager::MakeGameVictory() { EndLevel(winLevelState); }

void GamePlayManager::StopAllWaves() {
  if (waveRoot) waveRoot->ForceStopAndKillAllZombies();
}

void GamePlayManager::EndLevel(BaseState& ending) {
  // The first ending wins: a death after the victory, or a victory after the defeat, changes
  // nothing.
  if (HasEnded()) return;
  // Must come before the switch. AddGoldAndRuby drops money once the level has ended, and the
  // ending states move the totals to the wallet.
  PayAllDebts();
  SwitchState(ending);
}

void GamePlayManager::StopFighting() {
  if (waveRoot) waveRoot->StopSpawningWave();
  ClearLevelUi();
  if (const auto ads = AdManager::Instance()) ads->ShowInterstitialAd(true);
}

void GamePlayManager::EnterWin() {
  StopFighting();
  healthAtWin = TruncateToInt(playerController->Health());
  // Comes before RecordWin and the payout, since both use the number of stars.
  Rate();
  if (!IntroController::IsInScene()) RecordWin();
  // The intro is not recorded as a win, but it still pays its earnings and the bonus for its
  // stars.
  MoneySystem::Instance().AddGolds(tempCurrentGolds + numberOfStars * VictoryMenu::kGoldPerStar);
  MoneySystem::Instance().AddRubys(tempCurrentRubys);
  playerController->PlayAnimationVictory();
  StartRoutine(Celebrate());
  GlobalEventsTrigger::TriggerEventOnGamePlayEnding();
  GlobalEventsTrigger::TriggerEventOnPlayerCompleteStage(playerController->IsHurt());
}

void GamePlayManager::Rate() {
  if (IntroController::IsInScene()) {
    isHealthStar = isComboStar = true;
    numberOfStars = kMostStars;
    return;
  }
  // With the default of 0.7, a hero left with 75 of 100 health earns this star and one with 65
  // does not.
  isHealthStar = requireHealthPercentageLeftToGainStar <= playerController->Health() / playerController->maxHealth;
  // The requirement is a share of all the zombies of the level: 0.5 with 80 zombies asks for 40
  // combos. Without waves there is no such star.
  isComboStar = waveRoot && waveRoot->comboStarRequire * static_cast<float>(waveRoot->GetTotalZombieOfAllWaves()) <=
                                static_cast<float>(ComboController::Instance()->GetTotalCombo());
  // Each flag adds 0 or 1, so a win gives one star for itself and at most kMostStars in total.
  numberOfStars = 1 + isHealthStar + isComboStar;
}

void GamePlayManager::RecordWin() {
  const int stage = PlayerPrefsManager::GetSelectedStage();
  const int level = PlayerPrefsManager::GetSelectedLevel();
  // Asked before SaveIfNewRecord stores this result, which would otherwise be compared with
  // itself. -1 stands for a win that set no record.
  const int newStars = LevelManager::IsNewRecord(stage, level, numberOfStars) ? numberOfStars : -1;
  PlayerPrefsManager::SetLastFinishedLevelInfo({stage, level, newStars, false});
  const int score = Score() + numberOfStars * VictoryMenu::kScorePerStar;
  // Includes the bonus for stars, so the saved gold matches what EnterWin adds to the wallet.
  LevelManager::SaveIfNewRecord(stage, level, score, tempCurrentGolds + numberOfStars * VictoryMenu::kGoldPerStar,
                                tempCurrentRubys, numberOfStars);
  // Precedes ReportProgress, which reads the completed stage and level back from the preferences.
  LevelManager::SaveLevelCompleted();
  ReportExperience(score);
  ReportProgress();
  PlayerPrefsManager::SetInt(kVictoryCountKey, TruncateToInt(PlayerPrefsManager::GetInt(kVictoryCountKey, 0) + 1.0));
}

Routine GamePlayManager::Celebrate() {
  // Runs in game time, so a level that is still sped up waits less.
  co_await Seconds(intervalDelayCelebrating);
  SoundManager::Instance()->PlaySoundVictory();
  co_await NotificationVictory::ShowUp();
  SetEnabledTouchInput(false);
  // A finger that is still down would leave the gun roaring under the menus.
  playerController->StopPlayerAndGun();
  if (waveRoot && waveRoot->IsFinalBattle) {
    Time::SetScale(1);
    // The credits need running time, so they get normal speed. Closing them leads into the same
    // chain of menus as any other win.
    CreditsMenu::Show({this, &GamePlayManager::AskForRating});
    SpawnerManager::Instance()->Destroy(playerController->Object());
  } else {
    // Time stays stopped under the menus, which is why ShowVictoryMenu waits in real seconds.
    Time::SetScale(0);
    AskForRating();
  }
}

void GamePlayManager::AskForRating() {
  if (!IsRatingDue()) return OfferDoubleForWin();
  // Captured by value below, because the menu answers after this method has returned.
  const Delegate<> goOn{this, &GamePlayManager::OfferDoubleForWin};
  // Every path has to reach goOn, or the player would be stuck before the victory menu. A refusal
  // goes on at once; a consent is remembered and goes on from either button of the dialog, which
  // cannot be cancelled.
  RateMenu::Show([goOn](bool isRate) {
    if (!isRate) return goOn();
    PlayerPrefsManager::SetBool(kHasRatedKey, true);
    DialogBuilder()
        .SetTitle("Awesome")
        .SetMessage("Thank you for your support!")
        .SetCancelable(false)
        .SetOnPositiveButtonClick(goOn)
        .SetOnNegativeButtonClick(goOn)
        .Show();
  });
}

void GamePlayManager::OfferDoubleForWin() {
  // Both the offer's answer and the direct path end here, so the victory menu is opened in one
  // place and learns whether the reward was doubled.
  const Delegate<bool> goOn{this, [this](bool isDoubled) { StartRoutine(ShowVictoryMenu(isDoubled)); }};
  if (!IntroController::IsInScene() && DoubleReward::IsOfferedForWin(tempCurrentGolds, tempCurrentRubys)) {
    DoubleRewardMenu::Show(tempCurrentGolds, tempCurrentRubys, goOn);
  } else {
    goOn(false);
  }
}

Routine GamePlayManager::ShowVictoryMenu(bool isDoubled) {
  co_await RealSeconds(0.5f);
  VictoryMenu::Show(Score(), ComboController::Instance()->GetTotalCombo(), healthAtWin, tempCurrentGolds,
                    tempCurrentRubys, numberOfStars, isComboStar, isHealthStar, isDoubled);
}

void GamePlayManager::EnterGameOver() {
  StopFighting();
  // A loss pays what was earned during play, with no bonus for stars.
  MoneySystem::Instance().AddGolds(tempCurrentGolds);
  MoneySystem::Instance().AddRubys(tempCurrentRubys);
  Time::SetScale(0);
  playerController->StopPlayerAndGun();
  const bool isIntro = IntroController::IsInScene();
  if (!isIntro) {
    // Saved with 0 stars, and without SaveLevelCompleted, so a loss does not count as completing
    // the level.
    LevelManager::SaveIfNewRecord(PlayerPrefsManager::GetSelectedStage(), PlayerPrefsManager::GetSelectedLevel(),
                                  Score(), tempCurrentGolds, tempCurrentRubys, 0);
  }
  ReportExperience(Score());

  const Delegate<bool> goOn{this, [this](bool isDoubled) { StartRoutine(ShowGameOverMenu(isDoubled)); }};
  if (!isIntro && DoubleReward::IsOfferedForLoss(tempCurrentGolds, tempCurrentRubys)) {
    DoubleRewardMenu::Show(tempCurrentGolds, tempCurrentRubys, goOn);
  } else {
    goOn(false);
  }
  SetEnabledTouchInput(false);
  SoundManager::Instance()->PlaySoundGameOver();
  GlobalEventsTrigger::TriggerEventOnGamePlayEnding();
}

Routine GamePlayManager::ShowGameOverMenu(bool isDoubled) {
  co_await RealSeconds(0.5f);
  GameOverMenu::Show(Score(), tempCurrentGolds, tempCurrentRubys, isDoubled);
}

void GamePlayManager::ShowFinishLevelAds(const Intent& intent) {
  const auto curtain = LoadingController::Instance();
  // The scene change does not depend on the curtain; without one, the load below still runs.
  if (curtain) curtain->Closed();
  Log::Info("loading ad completed");
  // The endings can leave the scale at 0, and it must not stay there for the next scene.
  Time::SetScale(1);
  if (curtain) curtain->LoadingWithoutClose(intent.SceneName);
  SceneLoader::Load(intent);
}
