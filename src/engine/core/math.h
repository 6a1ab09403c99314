#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// How many pixels of a 1920 x 1080 screen one world unit covers.
inline constexpr float kPixelsPerUnit = 108;

constexpr float Radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float Degrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

// How full a bar is: within 0 to 1, and empty when there is no whole.
constexpr float Fraction(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; }

// Unclamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Both saturate, and give 0 for NaN. Halves round to even.
int RoundToInt(double value);
int TruncateToInt(double value);

// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
// Anticlockwise from the x axis.
float AngleOf(Vec2 direction);
// Unsigned, from 0 to 180.
float AngleBetween(Vec2 a, Vec2 b);
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// An axis-aligned box.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  Vec2 Extents() const { return Size() / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A 2D placement, as the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Affine From(Vec2 position, float degrees, Vec2 scale);
  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }
  // The box that holds the placed rectangle.
  Rect Bounds(const Rect& rect) const;
  // A placement scaled to nothing has no inverse; it is treated as unscaled.
  Affine Inverse() const;
};

// Straight (not premultiplied) red, green, blue and alpha, each from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Yellow() { return {1, 1, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};
