/*
 * Works out each collider's shape in the world and tells the broad phase when it may have changed.
 * Moves, enabling and the setters all end in OnMoved, which only queues; the stored shape is
 * refreshed when a query asks about the layer.
 */
#include "engine/physics/collider.h"

#include "engine/physics/broad_phase.h"

Rect Collider::Shape::Bounds() const {
  const Rect box = Affine::From(center, degrees, {1, 1}).Bounds({-extents, extents});
  return {box.min - radius, box.max + radius};
}

void Collider::OnMoved() {
  if (IsRunning()) BroadPhase::Current().Queue(*this);
}

void Collider::OnDisable() { BroadPhase::Current().Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("offset", offset);
}

Collider::Shape BoxCollider::WorldShape() const {
  const Affine& matrix = Object().WorldMatrix();
  // Column lengths give the scale without its sign, so mirroring does not turn the extents
  // negative.
  const Vec2 scale{glm::length(matrix.x), glm::length(matrix.y)};
  return {matrix * offset, size * scale / 2.f, matrix.x.y == 0 ? 0 : AngleOf(matrix.x)};
}

void BoxCollider::SetSize(Vec2 value) {
  size = value;
  OnMoved();
}

void CircleCollider::Describe(Fields& fields) {
  fields.Optional("radius", radius);
  fields.Optional("offset", offset);
}

Collider::Shape CircleCollider::WorldShape() const {
  const Affine& matrix = Object().WorldMatrix();
  // A circle stays round under uneven scaling: radius 0.5 at scale (2, 3) becomes 1.5.
  return {.center = matrix * offset, .radius = radius * std::max(glm::length(matrix.x), glm::length(matrix.y))};
}

void CircleCollider::SetRadius(float value) {
  radius = value;
  OnMoved();
}
