/*
 * Runs one stage's place on the map as locked, open or in the middle of its unlocking.
 * CheckStageStatus compares what progress allows with what has been opened before, and a stage
 * that is allowed but not yet opened plays Unlock, at each check until the preferences report it
 * opened. ShowAtRest brings back a settled look from any point of that routine.
 */
#include "game/ui/map/area_stage.h"

#include "engine/tween/polyline.h"
#include "game/core/game_config.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/scenes/loading_controller.h"
#include "game/level/flow/level_manager.h"
#include "game/ui/map/drag_and_move_map.h"
#include "game/ui/menus/stage_menu.h"

namespace {

constexpr float kLockBurstSeconds = 1.5f;
constexpr float kFadeInSeconds = 0.8f;
constexpr float kSettleSeconds = 0.5f;

// The stage that has just been unlocked, or else the one played last.
int StageOfInterest() {
  // If 4 is the completed stage, 5 is the candidate. It is passed over when it lies beyond
  // maxStageAvailable or has been opened before.
  const int furthest = PlayerPrefsManager::GetCompletedStage() + 1;
  const bool isNew =
      furthest <= GameConfig::Instance().maxStageAvailable && !PlayerPrefsManager::IsStageFirstTimeOpened(furthest);
  return isNew ? furthest : std::max(PlayerPrefsManager::GetSelectedStage(), 1);
}

}  // namespace

void AreaStage::Describe(Fields& fields) {
  AreaBase::Describe(fields);
  fields.Optional("stageNumber", stageNumber);
  fields.Required("_effectActiveStage", _effectActiveStage);
  fields.Optional("moveDuration", moveDuration);
  fields.Optional("playerRunAnimation", playerRunAnimation);
  fields.Optional("tweenPath", tweenPath);
  fields.Required("lockAnimation", lockAnimation);
}

void AreaStage::OnStart() {
  AreaBase::OnStart();
  // Each stage makes this test, and the one whose number matches centres the map on itself.
  if (stageNumber == StageOfInterest()) Object().GetComponentInParent<DragAndMoveMap>()->CenterOn(Object());
}

void AreaStage::CheckStageStatus() {
  const bool isUnlocked = LevelManager::IsLevelUnlocked(stageNumber, 1);
  const bool wasOpened = PlayerPrefsManager::IsStageFirstTimeOpened(stageNumber);
  // A stage about to unlock is first shown locked. The order matters, since ShowAtRest stops the
  // routine held in unlocking.
  ShowAtRest(isUnlocked && wasOpened);
  if (isUnlocked && !wasOpened) unlocking = StartRoutine(Unlock());
}

void AreaStage::OnMenuCovered() {
  // Covering the map breaks off an unlocking and puts the lock back, so that the next check can
  // play it from the start.
  if (!PlayerPrefsManager::IsStageFirstTimeOpened(stageNumber)) ShowAtRest(false);
}

void AreaStage::OnClickButtonSelectArea() {
  PlayerPrefsManager::SetSelectedStage(stageNumber);
  StageMenu::Show(stageNumber);
  PlayerPrefsManager::SetStageOpened(stageNumber);
}

void AreaStage::ShowAtRest(bool isOpen) {
  // A routine left running would go on changing the lock and the runner over the look set here.
  unlocking.Stop();
  // A stopped RunToStage never reaches its own last line, so the runner is hidden here.
  if (playerRunAnimation) playerRunAnimation->SetActive(false);
  SetActiveArea(isOpen);
  isOpen ? lockAnimation->PlayIdleActiveAnimation() : lockAnimation->PlayNonActiveAnimation();
}

Routine AreaStage::Unlock() {
  co_await LoadingController::WaitForOpening();
  // The run needs both the runner and a path; without either, the lock bursts straight away.
  if (playerRunAnimation && tweenPath) co_await RunToStage();
  lockAnimation->PlayActiveAnimation();
  co_await Seconds(kLockBurstSeconds);
  SpawnerManager::Instance()->Instantiate(_effectActiveStage, Object(), Vec2(0))->SetLocalScale(1);
  OpenGradually(kFadeInSeconds);
  co_await Seconds(kSettleSeconds);
  lockAnimation->PlayIdleActiveAnimation();
}

Routine AreaStage::RunToStage() {
  const Polyline road(tweenPath->waypoints, false);
  for (float elapsed = 0; elapsed < moveDuration; elapsed += Time::Delta()) {
    // Half-way through moveDuration the runner is at half the road's length, so its pace is even
    // however the waypoints are spaced. A moveDuration of 0 skips the loop and this division.
    const Vec2 place = road.PointAt(road.Length() * elapsed / moveDuration);
    // The runner is placed relative to the stage: a waypoint at (300, 40) and a stage at (250, 40)
    // give (50, 0).
    playerRunAnimation->SetLocalPosition(place - Object().LocalPosition());
    // Shown only after it has been placed, so it does not appear for a moment where it last stood.
    playerRunAnimation->SetActive(true);
    co_await NextFrame();
  }
  playerRunAnimation->SetActive(false);
}
