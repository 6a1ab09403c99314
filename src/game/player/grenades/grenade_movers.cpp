/*
 * Flies grenades by tween. Each mover builds its own path, and the shared Fly times it and reports
 * the landing.
 */
#include "game/player/grenades/grenade_movers.h"

#include "engine/tween/tween.h"
#include "game/core/helpers/motion.h"

void AbstractGrenadeMover::Fly(std::vector<Vec2> path, float flightSpeed, Delegate<Vec2> callback) {
  // Move passes no callback, so the one that the grenade has set stays in place.
  if (callback) OnCompleteMoving = std::move(callback);
  const float seconds = KT_SpaceHelper::GetMoveDuration(flightSpeed, path);
  // Read before the path is moved into the tween. The path needs at least one point.
  const Vec2 end = path.back();
  Tween::Path(Object(), std::move(path), seconds).OnComplete({this, [this, end] { OnCompleteMoving(end); }});
}

void NormalGrenadeMover::MoveToPositionWithCurve(Vec2 to, float flightSpeed, Delegate<Vec2> callback) {
  Fly(KT_MoveHelper::GetCurvePath(Position(), to), flightSpeed, std::move(callback));
}

void NormalGrenadeMover::StopMoving() { Tween::KillAll(Object()); }

void MissileSupportMover::MoveToPosition(Vec2 to, Delegate<Vec2> onFinish) {
  Object().SetRotation(KT_RotateHelper::GetAngleByDirection(to - Position()));
  Fly({Position(), to}, speed, std::move(onFinish));
}
