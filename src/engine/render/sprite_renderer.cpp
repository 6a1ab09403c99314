/*
 * Draws and measures one sprite, mirrored by a negative scale about its pivot.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

void SpriteRenderer::Describe(Fields& fields) {
  fields.Optional("sprite", sprite);
  fields.Optional("flipX", flipX);
  fields.Optional("flipY", flipY);
  fields.Optional("fill", fill);
  Renderer::Describe(fields);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Vec2 scale = Vec2{flipX ? -1 : 1, flipY ? -1 : 1} * painter.pixel;
  Rect shown = sprite->canvas;
  // With a canvas from -50 to 50, a fill of 0.25 ends at -25. The cut is made before mirroring, so
  // flipX leaves the share on the right.
  shown.max.x = Lerp(shown.min.x, shown.max.x, Clamp01(fill));
  painter.DrawPart(sprite, shown, {shown.min * scale, shown.max * scale}, color, blend);
}

Rect SpriteRenderer::Bounds() const {
  const Affine toUnits = Affine::From({}, 0, Vec2{flipX ? -1 : 1, flipY ? -1 : 1} / kPixelsPerUnit);
  // Takes the whole trimmed picture, whatever `fill` is.
  return (Object().WorldMatrix() * toUnits).Bounds(sprite ? sprite->picture : Rect{});
}
