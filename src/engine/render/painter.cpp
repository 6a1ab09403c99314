/*
 * Turns sprites, parts of sprites and plain rectangles into quads of four corners for the virtual
 * DrawQuad.
 */
#include "engine/render/painter.h"

#include <array>

namespace {

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

// The quad for a part of the sprite's picture.
std::array<Painter::Vertex, 4> Quad(const Sprite& sprite, const Rect& part, const Affine& place, Color color) {
  std::array<Painter::Vertex, 4> quad;
  const auto corners = Corners(part);
  for (std::size_t i = 0; i < quad.size(); ++i) {
    // Shares are measured across the picture, not the canvas, since the bitmap's edges lie on the
    // picture's.
    quad[i] = {place * corners[i], (corners[i] - sprite->picture.min) / sprite->picture.Size(), color};
  }
  return quad;
}

}  // namespace

void Painter::Draw(const Sprite& sprite, const Affine& place, Color color, Blend blend) {
  if (sprite) DrawQuad(sprite->bitmap, Quad(sprite, sprite->picture, place, color), blend);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, Color color, Blend blend) {
  if (!sprite) return;
  const Rect shown{glm::max(part.min, sprite->picture.min), glm::min(part.max, sprite->picture.max)};
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  // Measured over the whole part, so empty canvas around the picture keeps its room: with a part
  // 100 wide on a target 200 wide, a picture that starts 10 in is drawn 20 in. The check above
  // also rules out a part with no width or height.
  const Vec2 stretch = target.Size() / part.Size();
  DrawQuad(sprite->bitmap, Quad(sprite, shown, Affine::From(target.min - part.min * stretch, 0, stretch), color),
           blend);
}

void Painter::Fill(const Rect& target, Color color, Blend blend) {
  std::array<Vertex, 4> quad;
  std::ranges::transform(Corners(target), quad.begin(), [&](Vec2 corner) { return Vertex{corner, {}, color}; });
  DrawQuad(nullptr, quad, blend);
}
