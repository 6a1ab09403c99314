/*
 * Answers spatial queries in two steps: the broad phase narrows the colliders down by box, then
 * Box2D's shape routines decide on the real geometry. The overlap queries describe their area as a
 * Collider::Shape and share Overlap, while CastRay becomes a CastLine. Both paths sort their hits
 * with InOrder, so the order does not depend on how the trees are laid out.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/broad_phase.h"

namespace Physics {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// A shape in the form that the narrow phase takes.
struct Body {
  // Zero extents mean a circle, so a point is probed as a circle of radius 0.
  explicit Body(const Collider::Shape& shape) : isBox(shape.extents != Vec2{}) {
    place.p = ToB2(shape.center);
    shape.degrees == 0 ? place.q.SetIdentity() : place.q.Set(Radians(shape.degrees));
    circle.m_radius = shape.radius;
    box.SetAsBox(shape.extents.x, shape.extents.y);
    // Box2D gives polygons a thin skin by default; without this, boxes would touch slightly beyond
    // their edges.
    box.m_radius = 0;
  }
  const b2Shape& Shape() const { return isBox ? static_cast<const b2Shape&>(box) : circle; }

  bool isBox;
  b2Transform place;
  b2PolygonShape box;
  b2CircleShape circle;
};

// The normal points from `a` to `b`. A box is always `a` when the other is a circle.
std::optional<b2WorldManifold> Contact(const Body& a, const Body& b) {
  b2Manifold manifold{};
  if (b.isBox) {
    b2CollidePolygons(&manifold, &a.box, a.place, &b.box, b.place);
  } else if (a.isBox) {
    b2CollidePolygonAndCircle(&manifold, &a.box, a.place, &b.circle, b.place);
  } else {
    b2CollideCircles(&manifold, &a.circle, a.place, &b.circle, b.place);
  }
  if (manifold.pointCount == 0) return std::nullopt;
  b2WorldManifold contact;
  contact.Initialize(&manifold, a.place, a.Shape().m_radius, b.place, b.Shape().m_radius);
  // Two points mean that edges meet along a stretch, and its middle stands for it: (0, 0) and (2,
  // 0) give (1, 0).
  if (manifold.pointCount == 2) contact.points[0] = 0.5f * (contact.points[0] + contact.points[1]);
  return contact;
}

std::vector<Hit> InOrder(std::vector<Hit> hits) {
  // Overlaps all have distance 0, so the id decides between them, and ids rise with age.
  std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
  return hits;
}

std::vector<Hit> Overlap(const Collider::Shape& shape, LayerMask mask) {
  std::vector<Hit> hits;
  // This is the broad phase's own list, which another query would overwrite, so none may run
  // inside the loop.
  const auto& candidates = BroadPhase::Current().Near(shape.Bounds(), mask);
  if (candidates.empty()) return hits;
  const Body probe(shape);
  for (const auto& [collider, itsShape] : candidates) {
    const Body body(*itsShape);
    // Contact needs the box first. Normally the collider is `a` and the normal already points out
    // of it; with a box probe and a circle collider the two trade places, and the normal is
    // negated below.
    const bool isSwapped = probe.isBox && !body.isBox;
    if (const auto contact = isSwapped ? Contact(probe, body) : Contact(body, probe)) {
      hits.push_back({collider, collider->Object(), FromB2(contact->points[0]),
                      FromB2(contact->normal) * (isSwapped ? -1.f : 1.f)});
    }
  }
  return InOrder(std::move(hits));
}

}  // namespace

std::vector<Hit> OverlapPoint(Vec2 point, LayerMask mask) { return Overlap({.center = point}, mask); }

std::vector<Hit> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  return Overlap({.center = center, .radius = radius}, mask);
}

std::vector<Hit> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
  // A negative size is taken as its positive twin: (-2, 4) gives extents (1, 2).
  return Overlap({center, glm::abs(size) / 2.f, degrees}, mask);
}

std::vector<Hit> CastLine(Vec2 from, Vec2 to, LayerMask mask) {
  std::vector<Hit> hits;
  const b2RayCastInput ray{ToB2(from), ToB2(to), 1};
  for (const auto& [collider, shape] : BroadPhase::Current().Near({glm::min(from, to), glm::max(from, to)}, mask)) {
    const Body body(*shape);
    b2RayCastOutput output;
    // Tested first because Box2D's ray cast reports no hit on a shape that holds the start. There
    // is no surface to take a normal from, so it points back along the line.
    if (body.Shape().TestPoint(body.place, ray.p1)) {
      hits.push_back({collider, collider->Object(), from, Normalized(from - to)});
    } else if (body.Shape().RayCast(&output, ray, body.place, 0)) {
      // The fraction runs from 0 at `from` to 1 at `to`: 0.3 of a line from (0, 0) to (10, 0) is a
      // hit at (3, 0), distance 3.
      hits.push_back({collider, collider->Object(), Lerp(from, to, output.fraction), FromB2(output.normal),
                      output.fraction * glm::distance(from, to)});
    }
  }
  return InOrder(std::move(hits));
}

std::vector<Hit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask mask) {
  // Only the heading of `direction` counts: from the origin, (0, 5) with length 2 ends at (0, 2).
  return CastLine(from, from + Normalized(direction) * length, mask);
}

}  // namespace Physics
