/*
 * Samples a route into points with the running length up to each, so that a distance is found by
 * searching one ascending list. A straight route takes a single sample per waypoint, where the
 * spline at t = 0 gives the waypoint itself.
 */
#include "engine/tween/polyline.h"

namespace {

constexpr int kCurveResolution = 10;

Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Polyline::Polyline(const std::vector<Vec2>& waypoints, bool isSmooth)
    : pointsPerWaypoint(isSmooth ? kCurveResolution : 1) {
  const int last = static_cast<int>(waypoints.size()) - 1;
  // Past either end, the end waypoint stands in for the missing neighbour.
  const auto at = [&](int i) { return waypoints[std::clamp(i, 0, last)]; };
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < pointsPerWaypoint; ++step) {
      points.push_back(
          CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / pointsPerWaypoint));
    }
  }
  points.push_back(waypoints.back());
  distances.push_back(0);
  for (std::size_t i = 1; i < points.size(); ++i)
    distances.push_back(Length() + glm::distance(points[i - 1], points[i]));
}

// With distances {0, 3, 7}, a distance of 3 or 5 gives index 1, 7 gives 2 and a negative one gives
// 0.
int Polyline::PointIndexAt(float distance) const {
  return std::max(0, static_cast<int>(std::ranges::upper_bound(distances, distance) - distances.begin()) - 1);
}

Vec2 Polyline::PointAt(float distance) const {
  const std::size_t i = PointIndexAt(distance);
  if (i + 1 == points.size()) return points.back();
  return Lerp(points[i], points[i + 1], Fraction(distance - distances[i], distances[i + 1] - distances[i]));
}

int Polyline::WaypointAt(float distance) const { return PointIndexAt(distance) / pointsPerWaypoint; }
