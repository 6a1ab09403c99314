#pragma once

#include "engine/tween/waypoint_path.h"
#include "game/ui/map/areas.h"
#include "game/ui/map/stage_lock_animation.h"

// A stage's landmark. Until the player has opened a newly unlocked one, each return to the map shows Rook running there
// and its lock bursting.
class AreaStage : public AreaBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void CheckStageStatus() override;
  void OnClickButtonSelectArea() override;
  void OnMenuCovered() override;

  void ShowAtRest(bool isOpen);
  Routine Unlock();
  Routine RunToStage();

  int stageNumber = 1;
  Template _effectActiveStage;
  float moveDuration = 3;
  Ref<SceneObject> playerRunAnimation;
  // In the coordinates of the map, which moves.
  Ref<WaypointPath> tweenPath;
  Ref<StageLockAnimation> lockAnimation;
  RoutineHandle unlocking;
};
