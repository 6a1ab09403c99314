#pragma once

#include <vector>

#include "engine/core/math.h"

// A route through some waypoints, measured so that it can be walked at an even pace.
class Polyline {
 public:
  // With `isSmooth` it follows a Catmull-Rom curve. It needs at least one waypoint.
  Polyline(const std::vector<Vec2>& waypoints, bool isSmooth);

  float Length() const { return distances.back(); }
  Vec2 PointAt(float distance) const;
  // The index of the last waypoint at or before that distance.
  int WaypointAt(float distance) const;

 private:
  int PointIndexAt(float distance) const;

  int pointsPerWaypoint;
  std::vector<Vec2> points;
  std::vector<float> distances;
};
