#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/tween/tween.h"

class BaseEnemy;

// Moves the enemy on its object, and tells whoever listens how the walk goes. Disabling it drops the listeners.
class AbstractEnemyMover : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Move(Delegate<> onCompletePath = {}) = 0;
  // A temporary stop does not end the walk, and silences OnMovingKilled until the next final one.
  virtual void StopMoving(bool tempStop) = 0;
  virtual void PauseMoving() = 0;
  virtual void ResumeMoving() = 0;
  // Walks back over the points it has passed, in that many seconds.
  virtual void Reverse(float duration) = 0;
  // `force` is the length of the push, in world units.
  virtual void KnockBack(Vec2 direction, float force) = 0;

  // The speed factor of the moment.
  virtual void SetSlowDownPercent(float percent) = 0;
  // The speed factor, and the one to which a slow-down returns.
  void SetMovingPercent(float percent);
  // Ignored while paused. A new one replaces the one in progress.
  void SlowDown(float percent, float duration);

  bool IsPause() const { return isPause; }
  bool IsMovingCompleted() const { return isMovingCompleted; }

  void ReleaseEvents();
  void ReleaseUpdateEvents() { OnUpdate.Clear(); }

  Signal<> OnMovingCompleted;
  Signal<int> OnWaypointChanged;
  // The motion has ended, by arriving or by a final stop.
  Signal<> OnMovingKilled;
  // Every frame in which the motion advances.
  Signal<> OnUpdate;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FireEvtMovingKilled();

  Ref<BaseEnemy> enemy;
  bool isMovingCompleted = false;
  bool isPause = false;
  bool IsTemporaryStop = false;

 private:
  Routine SlowDownFor(float percent, float duration);

  RoutineHandle slowDownRoutine;
  float originMoverPercentSpeed = 1;
};

// Walks from where it stands through `waypoints`, at its enemy's speed. After a knock-back it goes on from where it
// landed to the next point ahead.
class WaypointsEnemyMover : public AbstractEnemyMover {
 public:
  // Does nothing without waypoints. A new walk starts at full speed.
  void Move(Delegate<> onCompletePath = {}) override;
  void StopMoving(bool tempStop) override;
  void PauseMoving() override;
  void ResumeMoving() override;
  void Reverse(float duration) override;
  void KnockBack(Vec2 direction, float force) override;
  void SetSlowDownPercent(float percent) override;

  void MoveWithWaypoints(std::vector<Vec2> points, float duration, Delegate<> onCompletePath = {});
  // Notes, once a walk, the leg on which the first knock-back found it.
  void CacheDataFirstTimeKnockBack();

  std::vector<Vec2> waypoints;
  std::optional<int> currentIndexOnFirstTimeKnockBack;

 private:
  void OnDisable() override;
  void HandleOnWaypointChanged(int waypointIndex);
  void OnUpdateKnockBack();
  void ResumeMoveBackToLastPosition();

  // The walk as it was given, and that of the current motion. Both begin where their motion began.
  std::vector<Vec2> orgFullWaypoints;
  std::vector<Vec2> cloneFullWaypoints;
  // The last point of cloneFullWaypoints that was reached.
  int currentIndex = -1;
  float currentPathTimeScale = 1;
  Tween waypointsMotion;
  Tween knockBackMotion;
};
