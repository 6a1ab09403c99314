/*
 * Draws waypoint paths with debug lines, circles and boxes. On start, the viewer adds a drawer to
 * the object of each path below it. On every update it asks the drawers that are switched on for
 * the legs of the path, then for a leg from the last waypoint to each destination.
 */
#include "game/devtools/path_gizmos.h"

#include "engine/render/debug_draw.h"
#include "engine/tween/waypoint_path.h"
#include "game/level/waves/paths.h"

namespace {

void DrawLeg(Vec2 from, Vec2 to) {
  DebugDraw::Line(from, to, Color::Yellow());
  DebugDraw::Circle(to, 0.2f, Color::Green());
}

}  // namespace

void DrawPathGizmos::DrawDotPaths() const {
  Vec2 from = Position();
  DebugDraw::Box(from, {0.5f, 0.5f}, Color::Green());
  // The exchange passes the old start and makes this waypoint the next one, so from P the
  // waypoints A and B give the legs P-A and A-B.
  for (const Vec2 waypoint : GetComponent<WaypointPath>()->waypoints) DrawLeg(std::exchange(from, waypoint), waypoint);
}

void DrawPathGizmos::DrawDestinations() const {
  const auto ends = GetComponent<PathDestinations>();
  const auto path = GetComponent<WaypointPath>();
  if (!ends || !path || path->waypoints.empty()) return;
  for (const auto& destination : ends->destinations) DrawLeg(path->waypoints.back(), destination->Position());
}

void DrawPathGizmos::DetachChild() {
  childs = Object().Children();
  for (const auto& child : childs) child->SetParent({});
}

void DrawPathGizmos::ReAttachChild() {
  // Emptying the list first makes a second call do nothing. A child destroyed in the meantime is
  // skipped.
  for (const auto& child : std::exchange(childs, {})) {
    if (child) child->SetParent(Object());
  }
}

void GizmosSphereName::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("IsDrawName", IsDrawName);
}

void PathViewer::OnStart() {
  for (const auto& path : Object().GetComponentsInChildren<WaypointPath>())
    path->Object().AddComponent<DrawPathGizmos>();
}

void PathViewer::Update() {
  for (const auto& gizmos : Object().GetComponentsInChildren<DrawPathGizmos>()) {
    if (!gizmos->IsShowPath) continue;
    gizmos->DrawDotPaths();
    gizmos->DrawDestinations();
  }
}
