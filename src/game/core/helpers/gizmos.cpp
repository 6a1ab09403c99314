/*
 * Draws wire shapes as thin coloured quads, with every shape reduced to a list of points for
 * DrawLines.
 */
#include "game/core/helpers/gizmos.h"

#include "engine/render/painter.h"
#include "game/core/helpers/motion.h"

void KT_GizmosHelper::DrawLines(Painter& painter, const std::vector<Vec2>& points, Color color) {
  // Starts at the second point, so a list of none or one draws nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    // Offsetting both ways across the line makes it two painter pixels thick.
    const Vec2 side = Rotated(Normalized(to - from), 90) * painter.pixel;
    const Painter::Vertex corners[]{
        {from - side, {}, color}, {to - side, {}, color}, {to + side, {}, color}, {from + side, {}, color}};
    painter.DrawQuad(nullptr, corners, Blend::Normal);
  }
}

void KT_GizmosHelper::DrawBox(Painter& painter, Vec2 origin, Vec2 offset, Vec2 size, float rotation) {
  // The corners below span 2 units a side, hence half the size: a width of 4 scales x by 2 and
  // puts them at -2 and 2.
  const Affine place = Affine::From(origin + offset, rotation, size / 2.f);
  // The first corner is repeated to close the outline.
  std::vector<Vec2> corners{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (Vec2& corner : corners) corner = place * corner;
  DrawLines(painter, corners, Color::Red());
}

void KT_GizmosHelper::DrawCurvePath(Painter& painter, Vec2 from, Vec2 to) {
  DrawLines(painter, KT_MoveHelper::GetCurvePath(from, to), Color::Green());
}
