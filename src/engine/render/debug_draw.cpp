/*
 * Keeps guide lines as world-space quads in one list, which Paint hands to the painter. Circles
 * and boxes are made of lines.
 */
#include "engine/render/debug_draw.h"

#include <array>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace DebugDraw {
namespace {

constexpr float kHalfWidth = 1.5f / kPixelsPerUnit;
constexpr int kCircleSides = 24;

using Quad = std::array<Painter::Vertex, 4>;

std::vector<Quad>& LinesOfThisFrame() {
  struct State {
    long frame = 0;
    std::vector<Quad> lines;
  };
  static PerRun<State> state;
  // The first call in a new frame, whether it adds a line or paints, empties the list, so a frame
  // without lines shows no old ones.
  if (std::exchange(state->frame, Time::Frame()) != Time::Frame()) state->lines.clear();
  return state->lines;
}

}  // namespace

void Line(Vec2 from, Vec2 to, Color color) {
  const Vec2 side = Rotated(Normalized(to - from), 90) * kHalfWidth;
  LinesOfThisFrame().push_back(
      {{{from - side, {}, color}, {to - side, {}, color}, {to + side, {}, color}, {from + side, {}, color}}});
}

void Circle(Vec2 center, float radius, Color color) {
  // Corner 24 is at 360 degrees, back on corner 0, which closes the ring.
  const auto corner = [&](int i) { return center + Rotated({radius, 0}, 360.f * i / kCircleSides); };
  for (int i = 0; i < kCircleSides; ++i) Line(corner(i), corner(i + 1), color);
}

void Box(Vec2 center, Vec2 size, Color color) {
  const Rect box = Rect::Around(center, size);
  // Two opposite corners, each joined to the other two, give all four sides.
  for (const Vec2 corner : {box.min, box.max}) {
    Line(corner, {box.min.x, box.max.y}, color);
    Line(corner, {box.max.x, box.min.y}, color);
  }
}

void Paint(Painter& painter) {
  for (const Quad& line : LinesOfThisFrame()) painter.DrawQuad(nullptr, line, Blend::Normal);
}

}  // namespace DebugDraw
