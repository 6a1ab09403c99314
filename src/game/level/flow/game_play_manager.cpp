/*
 * Brings a level from loading into play as a state machine, and keeps its earnings. InitStates
 * binds the states to their handlers and enters loading; Load then goes through the intro dialogs
 * or straight to CountDown, which switches to play, where the waves are spawned. A kill becomes a
 * debt that is paid into the level's totals when its coin arrives. Time scale and touch input are
 * global, so a step that freezes them relies on a later one to release them.
 */
#include "game/level/flow/game_play_manager.h"

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/screen_effects.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/finder.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/drops/coins.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/flow/game_level_controller.h"
#include "game/level/flow/hints.h"
#include "game/level/intro/enemy_intro_manager.h"
#include "game/level/intro/environment_intro_manager.h"
#include "game/level/intro/intro_controller.h"
#include "game/level/waves/wave_root.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/player_controller.h"
#include "game/services/placements/ads_controller.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/notifications.h"
#include "game/ui/hud/pause_menu.h"
#include "game/ui/hud/score_combo_effect.h"

namespace {

constexpr float kFastTimeScale = 3;
constexpr int kFirstLevelWithMissiles = 3;
constexpr float kLowHealthShare = 0.3f;
constexpr char kWeaponHintKey[] = "LEARN_WEAPON_TUT";

}  // namespace

void GamePlayManager::Describe(Fields& fields) {
  AbstractFSMBehaviour::Describe(fields);
  fields.Required("gunPosition", gunPosition);
  fields.Required("coinPrefab", coinPrefab);
  fields.Optional("hasIntro", hasIntro);
  fields.Optional("IsShowReady", IsShowReady);
  fields.Optional("intervalDelayCelebrating", intervalDelayCelebrating);
  fields.Optional("intervalDelayX2", intervalDelayX2);
  fields.Optional("intervalRevivingClock", intervalRevivingClock);
  fields.Optional("intervalReviveEffect", intervalReviveEffect);
  fields.Optional("rewindSound", rewindSound);
  fields.Optional("bonusReviveHealth", bonusReviveHealth);
  fields.Optional("reviveAmmoClipPercent", reviveAmmoClipPercent);
  fields.Optional("reviveRubys", reviveRubys);
  fields.Optional("rescueTutLevel", rescueTutLevel);
  fields.Optional("delayRescueTutAppear", delayRescueTutAppear);
  fields.Optional("requireHealthPercentageLeftToGainStar", requireHealthPercentageLeftToGainStar);
  fields.State("waveRoot", waveRoot);
  fields.State("tempCurrentGolds", tempCurrentGolds);
  fields.State("tempCurrentRubys", tempCurrentRubys);
  fields.State("numberOfStars", numberOfStars);
  fields.State("isRevived", isRevived);
  fields.Method("ShowPauseMenu", &GamePlayManager::ShowPauseMenu);
  fields.Method("SpeedUp", &GamePlayManager::SpeedUp);
  fields.Method("RevivePlayer", &GamePlayManager::RevivePlayer);
}

void GamePlayManager::InitStates() {
  RegisterState(loadingState, &GamePlayManager::EnterLoading, nullptr, &GamePlayManager::ExitLoading);
  RegisterState(onDialogSate, &GamePlayManager::EnterDialog);
  // The second handler is polled during play, as HintAtRescueInTime compares the clock on each
  // call.
  RegisterState(playingState, &GamePlayManager::EnterPlaying, &GamePlayManager::HintAtRescueInTime);
  RegisterState(pausingState);
  RegisterState(gameOverState, &GamePlayManager::EnterGameOver);
  RegisterState(winLevelState, &GamePlayManager::EnterWin);
  RegisterState(onRevivingState, &GamePlayManager::EnterReviving);
  // Comes last, since entering a state needs its handlers to be registered.
  SwitchState(loadingState);
}

void GamePlayManager::OnStart() {
  playerController = Finder::Instance()->playerController();
  playerController->OnPlayerDied = {this, &GamePlayManager::HandlePlayerDeath};
  EventManager::Instance().AddListener(this, &GamePlayManager::RewardKill);
  EventManager::Instance().AddListener(this, &GamePlayManager::HintAtGrenade);
  EventManager::Instance().AddListener(this, &GamePlayManager::HintAtRescueWhenHurt);
  AbstractFSMBehaviour::OnStart();
  if (const auto hud = GamePlayMenu::Instance()) {
    hud->ShowGold(tempCurrentGolds, false);
    hud->ShowRuby(tempCurrentRubys, false);
  }
  // GameLevelController builds the level in OnCreate, so the root is known by now. It is empty
  // when the build failed, hence the null checks wherever it is used.
  waveRoot = GameLevelController::Instance()->ActiveEnemyWave();
  // The effects belong to the rewind after a revive, so they are off until then.
  SetRewindEffects(false);
  GlobalEventsTrigger::TriggerEventOnGamePlayStart();
}

void GamePlayManager::OnDestroy() {
  AbstractFSMBehaviour::OnDestroy();
  CleanUp();
}

void GamePlayManager::EnterLoading() {
  Log::Info("Enter loading state");
  StartRoutine(Load());
  SoundManager::Instance()->PlayInGameMusic();
  if (const auto ads = ZXAds::AdsController::Instance()) {
    using enum ZXAds::AdPlacement;
    // Requested this early so that the placements have the length of the level to load.
    for (const auto placement : {FinishLevel, X2GameOver, X2Victory, Revive}) ads->Load(placement);
  }
}

void GamePlayManager::ExitLoading() {
  // Ends what loading started, MountGuns included. With an intro this happens when the dialogs
  // open; without one, the state lasts until CountDown switches to play.
  StopAllRoutines();
  OnLoadedGame();
}

Routine GamePlayManager::Load() {
  // Runs beside the wait below, so slow guns do not hold up the level.
  StartRoutine(MountGuns());
  co_await Seconds(1.3f);
  if (hasIntro) {
    SwitchState(onDialogSate);
  } else {
    GetReady();
  }
}

Routine GamePlayManager::MountGuns() {
  const auto loadout = PlayerEquipmentContainer::Instance();
  // Waits at least one frame, then until the loadout has filled its list of guns.
  do co_await NextFrame();
  while (loadout->activeGuns.empty());
  for (const auto& gun : loadout->activeGuns) {
    if (!gun) continue;
    gun->AttachTo(gunPosition);
    // Relative to the new parent, zero puts the gun exactly at gunPosition.
    gun->SetLocalPosition({});
  }
}

void GamePlayManager::EnterDialog() {
  // Stays frozen through both intros; CountDown sets time going again.
  Time::SetScale(0);
  SetEnabledTouchInput(false);
  const auto themes = EnvironmentIntroManager::Instance();
  // The intros form a chain: theme, enemy, countdown. A step with nothing to show calls the next
  // one directly, and one with a card leaves that to its closing callback.
  if (!themes || themes->IsNotExistOrAlreadyIntroduced()) return IntroduceEnemy();
  themes->OnFinished = {this, &GamePlayManager::IntroduceEnemy};
  themes->ShowEnvironmentIntro();
}

void GamePlayManager::IntroduceEnemy() {
  const int stage = PlayerPrefsManager::GetSelectedStage();
  const int level = PlayerPrefsManager::GetSelectedLevel();
  const auto cards = EnemyIntroManager::Instance();
  if (!cards || !cards->HasEnemyIntro(stage, level)) return GetReady();
  cards->OnCompletedCloseBtn = {this, &GamePlayManager::GetReady};
  cards->Show(stage, level);
}

void GamePlayManager::GetReady() { StartRoutine(CountDown()); }

Routine GamePlayManager::CountDown() {
  // Repeated for levels without an intro, which never went through EnterDialog.
  SetEnabledTouchInput(false);
  // Has to precede the waits, which run in game time and would not end at the 0 left by
  // EnterDialog.
  Time::SetScale(1);
  co_await Seconds(1);
  if (IsShowReady) co_await NotificationReadyGame::ShowUp();
  co_await Seconds(0.5f);
  GlobalEventsTrigger::TriggerEventOnGameShowUpReadyEnd();
  SetEnabledTouchInput(true);
  SwitchState(playingState);
}

// Runs after the countdown and again after a revive, so everything here must bear being repeated.
void GamePlayManager::EnterPlaying() {
  SetActiveButtonUseMissile();
  // For level 2-7 the key is "2-7_COUNT". The value goes from 0 to 1 once and is not raised
  // further, so it marks a level as played rather than counting.
  const std::string playCounter = GetLevelId() + "_COUNT";
  if (PlayerPrefsManager::GetInt(playCounter, 0) == 0) PlayerPrefsManager::SetInt(playCounter, 1);
  StartRoutine(HintAtWeapon());
  if (waveRoot) {
    // Set before the spawn, so that the callback is in place whenever the waves complete.
    waveRoot->OnCompleted = {this, &GamePlayManager::MakeGameVictory};
    waveRoot->SpawnNextWave();
  }
  // Restarted by a revive too, so the rescue hint counts from the latest return to play.
  startPlayingTime = Time::Now();
}

void GamePlayManager::SetActiveButtonUseMissile() {
  // The intro lights the button itself, when it asks for the strike.
  if (IntroController::IsInScene()) return PlayerPrefsManager::SetCanUseMissileSupportStatus(true);
  // Looks at the level within its stage: 1-3 and 2-4 set the status, while 2-1 leaves it as it
  // was.
  if (PlayerPrefsManager::GetSelectedStage() > 0 && PlayerPrefsManager::GetSelectedLevel() >= kFirstLevelWithMissiles) {
    PlayerPrefsManager::SetCanUseMissileSupportStatus(true);
  }
  if (const auto hud = GamePlayMenu::Instance()) hud->SetActiveButtonUseMissile();
}

Routine GamePlayManager::HintAtWeapon() {
  co_await Seconds(0.5f);
  // The stored key makes this a hint for the player's first time, not for each level.
  if (PlayerPrefsManager::GetInt(kWeaponHintKey, 0) != 0 || !Hints::IsNew(TUT_TYPE::USE_WEAPON)) co_return;
  Hints::KillAll();
  Hints::Show(TUT_TYPE::USE_WEAPON);
  PlayerPrefsManager::SetInt(kWeaponHintKey, 1);
}

void GamePlayManager::HintAtRescueInTime() {
  if (Time::Now() - startPlayingTime <= delayRescueTutAppear) return;
  const Vec2 selected(PlayerPrefsManager::GetSelectedStage(), PlayerPrefsManager::GetSelectedLevel());
  // Nothing here remembers that the hint was shown; the repeated calls rely on IsNew for that.
  if (selected == rescueTutLevel && Hints::IsNew(TUT_TYPE::RESCUE_BUTTON)) Hints::Show(TUT_TYPE::RESCUE_BUTTON);
}

void GamePlayManager::HintAtGrenade(const OnGrenadeFullCharged&) {
  if (!isFirstFullGrenade || HasEnded() || !Hints::IsNew(TUT_TYPE::USE_GRENADE)) return;
  Hints::KillAll();
  Hints::Show(TUT_TYPE::USE_GRENADE);
  // Cleared only once the hint is really shown, so a charge that was turned away above does not
  // use it up.
  isFirstFullGrenade = false;
}

void GamePlayManager::HintAtRescueWhenHurt(const OnPlayerHealthChange& event) {
  if (isShowCallMissibleGuide || HasEnded()) return;
  // Healing is ignored, and so is damage that leaves more than 30 percent: 25 of 100 health shows
  // the hint, 40 does not.
  if (event.changeValue >= 0 || event.currentHealth / event.maxHealth > kLowHealthShare) return;
  isShowCallMissibleGuide = true;
  Hints::Show(TUT_TYPE::RESCUE_BUTTON, true);
}

void GamePlayManager::RewardKill(const OnEnemyDead& event) {
  // The amounts are copied now, so the coin's callback needs only the number and not the dead
  // enemy. For the first kill, worth 5 gold, Owe returns 1, and Pay(1) adds the 5 when the coin
  // lands.
  const int debt = Owe(event.deadEnemy->gold, event.deadEnemy->ruby);
  SpawnCoin(event.deadEnemy->Position(), {this, [this, debt] { Pay(debt); }});
}

void GamePlayManager::SpawnCoin(Vec2 position, Delegate<> onArrival) {
  const auto coin = SpawnerManager::Instance()->Instantiate(coinPrefab, position);
  coin->GetComponent<Coin>()->FlyToGoldCounter(std::move(onArrival));
}

void GamePlayManager::AddGoldAndRuby(int gold, int ruby) {
  // The totals have gone to the wallet by then, so later money would show on the HUD without being
  // paid out.
  if (HasEnded()) return;
  tempCurrentGolds += gold;
  tempCurrentRubys += ruby;
  const auto hud = GamePlayMenu::Instance();
  // The totals are already raised here, so a missing HUD costs only the display.
  if (!hud) return Log::Error("GamePlayMenu is null");
  hud->ShowGold(tempCurrentGolds, gold > 0);
  hud->ShowRuby(tempCurrentRubys, ruby > 0);
}

int GamePlayManager::Owe(int gold, int ruby) {
  // Numbers start at 1 and go up with each debt, so a late coin cannot pay one that was made after
  // its own.
  debts[++lastDebt] = {gold, ruby};
  return lastDebt;
}

void GamePlayManager::Pay(int debt) {
  // Extracting removes the debt before it is paid, so it cannot be paid twice. An unknown number
  // gives an empty node and is ignored.
  if (const auto owed = debts.extract(debt)) AddGoldAndRuby(owed.mapped().gold, owed.mapped().ruby);
}

// Each Pay removes the entry it is given, which is what ends the loop.
void GamePlayManager::PayAllDebts() {
  while (!debts.empty()) Pay(debts.begin()->first);
}

void GamePlayManager::Pause(bool isPause) {
  // Resuming goes to normal speed, even if the level was running at triple speed before.
  Time::SetScale(isPause ? 0 : 1);
  SetEnabledTouchInput(!isPause);
  if (!isPause) return SoundManager::Instance()->ResumeMusic();
  if (playerController) playerController->StopPlayerAndGun();
  SoundManager::Instance()->PauseMusic();
  if (const auto popup = FindFirst<ScoreComboEffect>()) popup->DisableEffect(0);
}

void GamePlayManager::ShowPauseMenu(bool isPause) {
  if (isPause) PauseMenu::Show();
  Pause(isPause);
}

void GamePlayManager::SpeedUp() { Time::SetScale(Time::Scale() <= 1 ? kFastTimeScale : 1); }

// The scale is global and outlives this object, so a scene left while frozen or sped up would pass
// it on.
void GamePlayManager::CleanUp() { Time::SetScale(1); }

bool GamePlayManager::IsPlaying() const { return IsInState(playingState); }

// Reviving is not an end, which lets EnterReviving still pay the open debts into the totals.
bool GamePlayManager::HasEnded() const { return IsInState(winLevelState) || IsInState(gameOverState); }

std::string GamePlayManager::GetLevelId() const {
  return fmt::format("{}-{}", PlayerPrefsManager::GetSelectedStage(), PlayerPrefsManager::GetSelectedLevel());
}

void GamePlayManager::SetEnabledTouchInput(bool isEnabled) { Gestures::SetEnabled(isEnabled); }

void GamePlayManager::SetRewindEffects(bool enable) {
  // Switches every screen effect on the main camera, so one added there for another purpose would
  // follow the rewind as well.
  for (const auto& effect : Camera::Main()->Object().GetComponents<ScreenEffect>()) effect->SetEnabled(enable);
}
