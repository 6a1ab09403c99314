/*
 * Walks an enemy along waypoints and handles what interrupts the walk: slowing, pausing,
 * knock-back and walking back. Move() keeps the whole route in orgFullWaypoints, while
 * MoveWithWaypoints() runs one motion over cloneFullWaypoints, with currentIndex counting in that
 * list. A knock-back stops the path motion and runs its own; when that ends, a new path motion
 * covers the points that are left. The motion's callbacks are passed on as signals to listeners,
 * who have to subscribe again after the mover is disabled.
 */
#include "game/level/enemies/enemy_mover.h"

#include "engine/physics/physics.h"
#include "game/core/helpers/motion.h"
#include "game/level/enemies/base_enemy.h"

namespace {

constexpr float kKnockBackSeconds = 0.5f;
constexpr float kKnockBackClearance = 0.5f;

// Puts `start` in front unless the list already begins there, so the first leg has no zero length:
// from A, {B, C} becomes {A, B, C}, and {A, B} stays as it is.
std::vector<Vec2> StartingAt(Vec2 start, std::vector<Vec2> points) {
  if (points.empty() || points.front() != start) points.insert(points.begin(), start);
  return points;
}

}  // namespace

void AbstractEnemyMover::Describe(Fields& fields) {
  fields.State("isMovingCompleted", isMovingCompleted);
  fields.State("isPause", isPause);
}

void AbstractEnemyMover::OnCreate() { enemy = GetComponent<BaseEnemy>(); }

void AbstractEnemyMover::OnEnable() {
  // Clears what the previous use left behind, since an enemy may be enabled more than once.
  isMovingCompleted = isPause = IsTemporaryStop = false;
  originMoverPercentSpeed = 1;
}

void AbstractEnemyMover::OnDisable() { ReleaseEvents(); }

void AbstractEnemyMover::ReleaseEvents() {
  OnMovingCompleted.Clear();
  OnWaypointChanged.Clear();
  OnMovingKilled.Clear();
  OnUpdate.Clear();
}

void AbstractEnemyMover::FireEvtMovingKilled() {
  if (!IsTemporaryStop) OnMovingKilled();
}

void AbstractEnemyMover::SetMovingPercent(float percent) {
  SetSlowDownPercent(percent);
  originMoverPercentSpeed = percent;
}

void AbstractEnemyMover::SlowDown(float percent, float duration) {
  if (isPause) return;
  slowDownRoutine.Stop();
  slowDownRoutine = StartRoutine(SlowDownFor(percent, duration));
}

Routine AbstractEnemyMover::SlowDownFor(float percent, float duration) {
  SetSlowDownPercent(percent);
  co_await Seconds(duration);
  // Returns to the factor from SetMovingPercent(), not to 1: after SetMovingPercent(0.7), a
  // slow-down to 0.5 ends at 0.7.
  SetSlowDownPercent(originMoverPercentSpeed);
}

void WaypointsEnemyMover::OnDisable() {
  // The listeners are dropped first, so stopping the motions below reaches none of them.
  AbstractEnemyMover::OnDisable();
  StopMoving(true);
}

void WaypointsEnemyMover::Move(Delegate<> onCompletePath) {
  if (waypoints.empty()) return;
  currentIndexOnFirstTimeKnockBack.reset();
  currentPathTimeScale = 1;
  orgFullWaypoints = StartingAt(Position(), waypoints);
  MoveWithWaypoints(orgFullWaypoints, KT_SpaceHelper::GetMoveDuration(enemy->speed, orgFullWaypoints), onCompletePath);
}

void WaypointsEnemyMover::MoveWithWaypoints(std::vector<Vec2> points, float duration, Delegate<> onCompletePath) {
  // Two motions would fight over the object, so one that is still running goes quietly.
  waypointsMotion.OnKill({}).Kill();
  cloneFullWaypoints = StartingAt(Position(), std::move(points));
  currentIndex = 0;
  const auto complete = [this, onCompletePath] {
    onCompletePath();
    OnMovingCompleted();
    // Set after the callbacks, so a listener that asks IsMovingCompleted() during them does not
    // see this arrival yet.
    isMovingCompleted = true;
  };
  waypointsMotion = Tween::Path(Object(), cloneFullWaypoints, duration)
                        .SetTimeScale(currentPathTimeScale)
                        .OnWaypoint({this, &WaypointsEnemyMover::HandleOnWaypointChanged})
                        .OnUpdate({this, [this] { OnUpdate(); }})
                        .OnComplete({this, complete})
                        .OnKill({this, [this] { FireEvtMovingKilled(); }});
}

void WaypointsEnemyMover::HandleOnWaypointChanged(int waypointIndex) {
  currentIndex = waypointIndex;
  OnWaypointChanged(waypointIndex);
}

void WaypointsEnemyMover::StopMoving(bool tempStop) {
  isPause = false;
  IsTemporaryStop = tempStop;
  knockBackMotion.Kill();
  waypointsMotion.Kill();
  if (!tempStop) isMovingCompleted = true;
}

void WaypointsEnemyMover::SetSlowDownPercent(float percent) {
  // Kept as well as applied, because a motion started after a knock-back takes its time scale from
  // here.
  currentPathTimeScale = percent;
  waypointsMotion.SetTimeScale(percent);
}

void WaypointsEnemyMover::PauseMoving() {
  isPause = true;
  // A push that went on would slide a frozen enemy out of its ice.
  if (knockBackMotion.IsActive()) ResumeMoveBackToLastPosition();
  waypointsMotion.Pause();
}

void WaypointsEnemyMover::ResumeMoving() {
  isPause = false;
  waypointsMotion.Play();
}

void WaypointsEnemyMover::Reverse(float duration) {
  if (!isMovingCompleted) StopMoving(false);
  if (currentIndex < 0) return;
  // A knock-back shortens the list that currentIndex counts in, by as many points as were passed before it.
  const int passed = std::ssize(orgFullWaypoints) - std::ssize(cloneFullWaypoints) + currentIndex + 1;
  // With five points, a knock-back after index 2 leaves a list of three. At currentIndex 1 in it,
  // passed is 5 - 3 + 1 + 1 = 4, and the walk back visits points 3, 2, 1 and 0.
  if (passed <= 0 || passed > std::ssize(orgFullWaypoints)) return Log::Info("subwaypoints is empty");
  MoveWithWaypoints({orgFullWaypoints.rend() - passed, orgFullWaypoints.rend()}, duration);
}

void WaypointsEnemyMover::KnockBack(Vec2 direction, float force) {
  // StopMoving() clears isPause. It is put back so that an enemy pushed while paused is paused
  // again once the push ends.
  const bool wasPaused = isPause;
  StopMoving(true);
  isPause = wasPaused;
  knockBackMotion = Tween::Move(Object(), Position() + Normalized(direction) * force, kKnockBackSeconds)
                        .SetEase(Ease::OutExpo)
                        .OnUpdate({this, &WaypointsEnemyMover::OnUpdateKnockBack})
                        .OnComplete({this, &WaypointsEnemyMover::ResumeMoveBackToLastPosition});
}

void WaypointsEnemyMover::OnUpdateKnockBack() {
  const LayerMask obstacles = LayerMask::Named({"Wall", "CheckKnockBack"});
  // Ends the push early near an obstacle; the walk resumes from that spot.
  if (!Physics::OverlapCircle(Position(), kKnockBackClearance, obstacles).empty()) ResumeMoveBackToLastPosition();
}

void WaypointsEnemyMover::ResumeMoveBackToLastPosition() {
  knockBackMotion.Kill();
  // One that was never sent anywhere has not arrived anywhere either.
  if (cloneFullWaypoints.empty()) return;
  std::vector<Vec2> rest(cloneFullWaypoints.begin() + currentIndex, cloneFullWaypoints.end());
  // The last reached point gives way to the landing place, so the enemy heads for the next point
  // instead of going back first.
  rest.front() = Position();
  MoveWithWaypoints(rest, KT_SpaceHelper::GetMoveDuration(enemy->speed, rest));
  if (isPause) waypointsMotion.Pause();
}

void WaypointsEnemyMover::CacheDataFirstTimeKnockBack() {
  // The first value stands until Move() resets it. An index of 3 is noted as 2, and 0 as -1.
  if (!currentIndexOnFirstTimeKnockBack) currentIndexOnFirstTimeKnockBack = std::max(currentIndex - 1, -1);
}
