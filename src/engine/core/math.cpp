/*
 * Implements the numeric conversions, angles and 2D placements declared in the header.
 */
#include "engine/core/math.h"

#include <limits>

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN is caught first because clamping would let it through, and casting it to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vec2{};
}

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::From({}, degrees, {1, 1}).Direction(vector); }

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

// Dot and cross are the cosine and sine scaled by both lengths, so the vectors need not be
// normalized: (1, 0) and (0, 2) give atan2(2, 0), 90 degrees.
float AngleBetween(Vec2 a, Vec2 b) { return std::abs(AngleOf({glm::dot(a, b), Cross(a, b)})); }

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(Radians(degrees));
  const float sine = std::sin(Radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Adding the absolute reach of both axes covers every corner, even with negative scales: a 2 by
  // 1 box turned by 90 degrees becomes 1 by 2.
  return Rect::Around(*this * rect.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = Cross(x, y);
  if (std::abs(determinant) < 1e-20f) return {.origin = -origin};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
  // Uses the axes already inverted above, so it must come after them.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
