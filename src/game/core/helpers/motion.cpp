/*
 * Holds the arithmetic of movement: thrown arcs, turning objects, and distances with the time they
 * take. LookAtDestination turns a point into a direction, RotateByDirection turns that into an
 * angle, and RotateByAngle applies it for one frame.
 */
#include "game/core/helpers/motion.h"

CurvePathData KT_MoveHelper::CalculateCurvePathData(Vec2 from, Vec2 to) {
  const float rise = to.y - from.y;
  if (rise <= 0) return {};
  const float apex = rise + 0.2f * rise;
  // Time up to the peak plus time down to the target. A rise of 10 peaks at 12, taking about 1.56
  // s up and 0.64 s down, with an upward launch speed near 15.3. Gravity is negative, which keeps
  // both roots real.
  const float time = std::sqrt(-2 * apex / gravity) + std::sqrt(2 * (rise - apex) / gravity);
  return {{(to.x - from.x) / time, std::sqrt(-2 * gravity * apex)}, time};
}

std::vector<Vec2> KT_MoveHelper::GetCurvePath(Vec2 from, Vec2 to, bool isReverse) {
  constexpr int kSegments = 30;
  const bool isFalling = to.y < from.y;
  // The arc is only solved for a rising throw, so a falling one is computed backwards and turned
  // round at the end.
  if (isFalling) std::swap(from, to);

  const auto [velocity, time] = CalculateCurvePathData(from, to);
  std::vector<Vec2> points;
  for (int i = 0; i < kSegments; ++i) {
    const float share = static_cast<float>(i) / kSegments;
    const float t = time * share;
    points.push_back(time > 0 ? from + velocity * t + Vec2(0, gravity * t * t / 2) : Lerp(from, to, share));
  }
  // The loop stops at 29/30 of the time. Adding the end itself makes the path finish exactly
  // there, free of rounding.
  points.push_back(to);
  if (isFalling || isReverse) std::ranges::reverse(points);
  return points;
}

float KT_RotateHelper::GetAngleByDirection(Vec2 direction, RotationArrow rotationArrow) {
  // The up axis already points along (0, 1), so that gives 0, and (1, 0) gives -90.
  return rotationArrow == RotationArrow::Up ? -Degrees(std::atan2(direction.x, direction.y)) : AngleOf(direction);
}

void KT_RotateHelper::RotateByAngle(Ref<SceneObject> target, float angle) {
  // Reaches 1 for any frame of 1/360 s or longer.
  const float blend = Clamp01(Time::Delta() * 360);
  const float current = target->Rotation();
  // The remainder picks the shorter way round: from 350 to 10 is a turn of 20, not -340.
  target->SetRotation(blend == 1 ? angle : current + std::remainder(angle - current, 360.f) * blend);
}

void KT_RotateHelper::RotateByDirection(Ref<SceneObject> target, Vec2 direction, float extra) {
  RotateByAngle(target, GetAngleByDirection(direction) + extra);
}

void KT_RotateHelper::LookAtDestination(Ref<SceneObject> target, Vec2 destination, float extra) {
  RotateByDirection(target, destination - target->Position(), extra);
}

float KT_SpaceHelper::GetDistanceMahattan(Vec2 startPosition, Vec2 endPosition) {
  const Vec2 span = glm::abs(endPosition - startPosition);
  return span.x + span.y;
}

float KT_SpaceHelper::GetTotalDistanceOfWaypoints(const std::vector<Vec2>& waypoints) {
  float total = 0;
  for (std::size_t i = 1; i < waypoints.size(); ++i) total += GetDistanceMahattan(waypoints[i - 1], waypoints[i]);
  return total * 100;
}

// Waypoints (0, 0) and (3, 4) are 7 units apart, or 700 hundredths, so a speed of 350 takes 2
// seconds.
float KT_SpaceHelper::GetMoveDuration(float speed, const std::vector<Vec2>& waypoints) {
  return speed > 0 ? GetTotalDistanceOfWaypoints(waypoints) / speed : 0;
}

Ref<SceneObject> KT_SpaceHelper::GetNearestTransform(Vec2 destination, const std::vector<Ref<SceneObject>>& positions) {
  const auto distance = [&](const Ref<SceneObject>& each) {
    return GetDistanceMahattan(destination, each->Position());
  };
  Ref<SceneObject> nearest;
  for (const auto& each : positions) {
    if (each && (!nearest || distance(each) < distance(nearest))) nearest = each;
  }
  return nearest;
}

float MathfLib::ClampAngleFromZero(float x, float limitFromZero) {
  // Takes off one turn at most, so x should not exceed 360. With a limit of 45, 350 becomes -10,
  // and 300 becomes -60 and then -45.
  if (x > 180) x -= 360;
  return x < 0 ? std::max(x, -limitFromZero) : std::min(x, limitFromZero);
}
