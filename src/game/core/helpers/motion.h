#pragma once

#include <vector>

#include "engine/prelude.h"

struct CurvePathData {
  Vec2 initialVelocity{};
  float timeToTarget = 0;
};

// The arc of a thrown thing. It peaks above its higher end by a fifth of the difference in height.
namespace KT_MoveHelper {

inline constexpr float gravity = -9.81f;

// All zero unless `to` is higher than `from`.
CurvePathData CalculateCurvePathData(Vec2 from, Vec2 to);
// 31 points from `from` to `to`, on a straight line between equal heights. `isReverse` turns a rising arc round.
std::vector<Vec2> GetCurvePath(Vec2 from, Vec2 to, bool isReverse = false);

}  // namespace KT_MoveHelper

// Angles are degrees, anticlockwise.
namespace KT_RotateHelper {

// The axis of an object that is to point along a direction.
enum class RotationArrow { Right, Up };

float GetAngleByDirection(Vec2 direction, RotationArrow rotationArrow = RotationArrow::Up);
// All the way in an ordinary frame, and not at all while the game is paused.
void RotateByAngle(Ref<SceneObject> target, float angle);
// These two turn its up axis, and then `extra` more.
void RotateByDirection(Ref<SceneObject> target, Vec2 direction, float extra = 0);
void LookAtDestination(Ref<SceneObject> target, Vec2 destination, float extra = 0);

}  // namespace KT_RotateHelper

// Distances here are Manhattan distances.
namespace KT_SpaceHelper {

float GetDistanceMahattan(Vec2 startPosition, Vec2 endPosition);
// In hundredths of a world unit, which is what speeds are given in.
float GetTotalDistanceOfWaypoints(const std::vector<Vec2>& waypoints);
// 0 unless the speed is above 0.
float GetMoveDuration(float speed, const std::vector<Vec2>& waypoints);
// The earliest among equals; empty when there is none.
Ref<SceneObject> GetNearestTransform(Vec2 destination, const std::vector<Ref<SceneObject>>& positions);

}  // namespace KT_SpaceHelper

namespace KT_Extensions {
using Random::Shuffle;
}  // namespace KT_Extensions

namespace MathfLib {
// Takes an angle above 180 as negative, and keeps it within the limit on either side of 0.
float ClampAngleFromZero(float x, float limitFromZero);
}  // namespace MathfLib
