#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

// A path drawn in a scene. It starts at its object and runs through its waypoints, which are world positions.
class WaypointPath : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("waypoints", waypoints); }

  std::vector<Vec2> waypoints;
};
