/*
 * Plays the scripted level as a chain of routines and callbacks. Begin schedules the greeting and
 * the gun hint, then waits until the hero is weak or time is up and opens the call for support.
 * Closing that bubble rewires the missile button, tapping the button launches the strike, and the
 * strike's callback leads through the farewell to the victory. The first two bubbles pause the
 * level, and what follows each of them must resume it.
 */
#include "game/level/intro/intro_controller.h"

#include "engine/ui/button.h"
#include "game/core/finder.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/flow/hints.h"
#include "game/level/intro/dialog_controller.h"
#include "game/player/missile_support_controller.h"
#include "game/player/player_controller.h"
#include "game/services/one_tracker.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/notifications.h"

namespace {

constexpr float kHealthWatchInterval = 0.5f;

GamePlayManager& Level() { return *Finder::Instance()->gamePlayerManager(); }

}  // namespace

void IntroController::Describe(Fields& fields) {
  fields.Optional("delayStartIntro", delayStartIntro);
  fields.Optional("delayShowSwitchGun", delayShowSwitchGun);
  fields.Optional("delayToEndIntro", delayToEndIntro);
  fields.Optional("minHealthPercentToCallMissileSupport", minHealthPercentToCallMissileSupport);
  fields.Optional("goldReward", goldReward);
  fields.Optional("rubyReward", rubyReward);
  fields.Optional("messageOpen", messageOpen);
  fields.Optional("messageCallSupport", messageCallSupport);
  fields.Optional("messageEnd", messageEnd);
  // Begin passes this name to CallLater, so the two strings must stay the same.
  fields.Method("ShowMessageOpenIntro", &IntroController::ShowMessageOpenIntro);
}

Routine IntroController::Begin() {
  co_await Seconds(0.1f);
  Level().IsShowReady = false;
  CallLater("ShowMessageOpenIntro", delayStartIntro);
  RoutineHandle switchingHint = StartRoutine(HintAtSwitchingGun());
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_INTRO_START);

  co_await AwaitNeedForSupport();
  // The need for support can come before the gun hint's delay is over. Stopping the routine keeps
  // the hint from appearing later over the call, and KillAll removes it if it is already up.
  switchingHint.Stop();
  GamePlayMenu::Instance()->SetActiveButtonUseMissile();
  Hints::KillAll();
  DialogController::Instance()->ShowDialog(messageCallSupport, {this, [this] { StartRoutine(HintAtSupport()); }});
  Level().Pause(true);
}

void IntroController::ShowMessageOpenIntro() {
  DialogController::Instance()->ShowDialog(messageOpen, {this, [] { Level().Pause(false); }});
  Level().Pause(true);
}

Routine IntroController::HintAtSwitchingGun() {
  co_await Seconds(delayShowSwitchGun);
  Hints::KillAll();
  Hints::Show(TUT_TYPE::SWITCHING_GUN);
}

// Looks every half second, and first after one such interval. With the defaults it ends once 60
// seconds have passed or health is at 30 percent or less: 30 of 100 ends it, 31 does not. Neither
// counts while the level is not playing; the wait then goes on until a look finds it playing
// again.
Routine IntroController::AwaitNeedForSupport() {
  const auto hero = Finder::Instance()->playerController();
  const float playerMaxHealth = hero->maxHealth;
  const double deadline = Time::Now() + delayToEndIntro;
  // A bubble must not break into the rewind of a revive.
  do co_await Seconds(kHealthWatchInterval);
  while (!Level().IsPlaying() ||
         (!Time::HasReached(deadline) && hero->Health() / playerMaxHealth > minHealthPercentToCallMissileSupport));
}

Routine IntroController::HintAtSupport() {
  const auto button = GamePlayMenu::Instance()->buttonUseMissile;
  // The button's other listeners are removed, so that a tap runs CallFreeStrike alone.
  button->onClick.Clear();
  button->onClick.Add(this, &IntroController::CallFreeStrike);
  // The level stays paused until the hint ends. Without a tutorial manager that is at once, and
  // the button still works.
  co_await Hints::ShowAndWait(TUT_TYPE::RESCUE_BUTTON, true);
  Level().Pause(false);
}

void IntroController::CallFreeStrike() {
  const auto button = GamePlayMenu::Instance()->buttonUseMissile;
  // Removes this handler as well, so that a second tap cannot launch another strike.
  button->onClick.Clear();
  // Also keeps the low-health hint from pointing at it again.
  button->interactable = false;
  MissileSupportController::Instance()->SpawnMissiles({this, &IntroController::SayFarewell});
  NotificationCallBackupMenu::Show();
}

void IntroController::SayFarewell() {
  // Unlike the earlier bubbles, the farewell does not pause the level; the waves and the touch
  // input are shut off instead.
  Level().StopAllWaves();
  GamePlayManager::SetEnabledTouchInput(false);
  Hints::KillAll();
  DialogController::Instance()->ShowDialog(messageEnd, {this, &IntroController::Win});
}

void IntroController::Win() {
  Level().AddGoldAndRuby(goldReward, rubyReward);
  Level().MakeGameVictory();
  // Comes last, so that a run left before the victory is not marked here as passed.
  PlayerPrefsManager::SetIsPassIntro(true);
}
