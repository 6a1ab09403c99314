/*
 * Draws a sprite or a plain colour into an object's rectangle, partly or whole. Draw settles the
 * target rectangle and then takes one of three ways: a radial fan, a nine-sliced frame or a
 * scrolled picture. The last two go through Brush::Patch, which crops to the filled part, so a
 * partial fill cuts the picture off and does not squeeze it. `textureOffset` acts on the scrolled
 * way alone.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/painter.h"

namespace {

// Rectangles that do not meet give one whose min exceeds its max, which IsEmpty recognises.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

// The point that lies in `to` as this one does in `from`.
Vec2 Map(Vec2 point, const Rect& from, const Rect& to) { return to.min + (point - from.min) / from.Size() * to.Size(); }
Rect Map(const Rect& rect, const Rect& from, const Rect& to) {
  return {Map(rect.min, from, to), Map(rect.max, from, to)};
}

// One image being drawn.
struct Brush {
  // The `part` of the sprite over `target`, as far as it lies within `shown`.
  void Patch(const Rect& part, const Rect& target, const Rect& shown) const {
    const Rect kept = Intersection(target, shown);
    if (IsEmpty(kept)) return;
    if (!sprite) return painter.Fill(kept, color, blend);
    // Cropping the target crops the source in proportion: if 50 of 100 units are shown, a part 40
    // wide is read for its first 20.
    painter.DrawPart(sprite, Map(kept, target, part), kept, color, blend);
  }

  // The borders shrink together, keeping their shape, when the target is too small for them. An axis without borders
  // scales the other's with it, so that the ends of a ribbon are never squeezed.
  void Sliced(const Rect& target, const Rect& shown) const {
    const Rect& outer = sprite->canvas;
    const Rect& middle = *sprite->middle;
    const Vec2 borders = outer.Size() - middle.Size();
    // Starts at the natural border size. A ribbon with no vertical borders, drawn 100 high and
    // shown 50 high, gets a scale of 0.5 for its ends.
    float scale = painter.pixel;
    for (const int axis : {0, 1}) {
      if (borders[axis] == 0) scale = target.Size()[axis] / outer.Size()[axis];
    }
    // Runs after the loop above so that it also limits a scale set there. Borders of 40 in a
    // target of 30 allow at most 0.75, at which the middle has no width left.
    for (const int axis : {0, 1}) {
      if (borders[axis] > 0) scale = std::min(scale, target.Size()[axis] / borders[axis]);
    }
    // Four cut lines on both axes, in the sprite and in the target, bound the nine patches. The
    // corners take `scale`, and the middle takes up whatever remains.
    const std::array from{outer.min, middle.min, middle.max, outer.max};
    const std::array to{target.min, target.min + (middle.min - outer.min) * scale,
                        target.max - (outer.max - middle.max) * scale, target.max};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Patch({{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
              {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, shown);
      }
    }
  }

  void Scrolled(const Rect& target, const Rect& shown, Vec2 offset) const {
    // Four copies cover the target at any offset. At 0.25 across, the copies start at -0.25 and
    // 0.75 of the width, and Patch trims what sticks out. A negative offset wraps as well, since
    // fract(-0.25) is 0.75.
    for (const Vec2 tile : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      const Vec2 shift = (tile - glm::fract(offset)) * target.Size();
      Patch(sprite ? sprite->canvas : target, {target.min + shift, target.max + shift}, shown);
    }
  }

  // A fan of triangles, an eighth of a turn each, from the middle of the picture to its edge.
  void Radial(const Rect& area, float share, bool reverse) const {
    // The fan turns about the middle of the picture, which can be smaller than the sprite's
    // canvas, so the area is narrowed to match.
    const Rect target = sprite ? Map(sprite->picture, sprite->canvas, area) : area;
    const auto vertex = [&](Vec2 fromMiddle) {
      const Vec2 place = (fromMiddle + 1.f) / 2.f;
      return Painter::Vertex{target.min + place * target.Size(), place, color};
    };
    const auto rim = [&](float degrees) {
      const Vec2 direction = Rotated({0, 1}, reverse ? degrees : -degrees);
      // Dividing by the larger component pushes the point out to the edge of the square: 45
      // degrees gives (0.71, 0.71), which becomes the corner (1, 1).
      return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of 45 degrees put a vertex on each corner passed, which keeps the outer edges
    // straight. A share of 0.3 is 108 degrees, drawn as 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < share * 360; from += 45) {
      const Painter::Vertex end = rim(std::min(from + 45, share * 360));
      // The repeated last corner folds the quad into a triangle.
      const std::array corners{vertex({}), rim(from), end, end};
      painter.DrawQuad(sprite ? sprite->bitmap : nullptr, corners, blend);
    }
  }

  Painter& painter;
  const Sprite& sprite;
  Color color;
  Blend blend;
};

}  // namespace

void Image::Describe(Fields& fields) {
  fields.Optional("sprite", sprite);
  fields.Optional("stretch", stretch);
  fields.Optional("fill", fill);
  fields.Optional("fillMode", fillMode);
  fields.Optional("reverseFill", reverseFill);
  fields.Optional("textureOffset", textureOffset);
  Graphic::Describe(fields);
}

Rect Image::AreaAt(float pixel) const {
  if (Object().Size() != Vec2{} || !sprite) return Object().LocalRect();
  const Vec2 size = sprite->canvas.Size() * pixel;
  // Places the rectangle around the pivot, which is the local origin: a pivot of 0.5 and a width
  // of 80 give -40 to 40.
  return {-Object().Pivot() * size, (1.f - Object().Pivot()) * size};
}

Rect Image::Area() const { return AreaAt(Pixel()); }

Rect Image::Bounds() const { return Object().WorldMatrix().Bounds(Area()); }

void Image::SetNativeSize() {
  // Adding the difference to the size delta leaves alone whatever share of the size comes from
  // elsewhere.
  if (sprite) Object().SetSizeDelta(Object().SizeDelta() + sprite->canvas.Size() * Pixel() - Object().Size());
}

void Image::Draw(Painter& painter) const {
  const Sprite& shownSprite = stateSprite ? stateSprite : sprite;
  const bool isSliced = shownSprite && shownSprite->middle;
  const float share = Clamp01(fill);
  Rect target = AreaAt(painter.pixel);
  if (IsEmpty(target) || share == 0 || color.a <= 0) return;
  if (shownSprite && !isSliced && !stretch) {
    // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 target is scaled by 0.5 and
    // centred at 100 by 50.
    const Vec2 size = shownSprite->canvas.Size();
    const Vec2 room = target.Size() / size;
    target = Rect::Around(target.Center(), size * std::min(room.x, room.y));
  }

  const Brush brush{painter, shownSprite, color * stateColor, blend};
  // A full radial fill goes on to the code below, where a share of 1 shows the whole target.
  if (fillMode == FillMode::Radial && share < 1) return brush.Radial(target, share, reverseFill);

  const int axis = fillMode == FillMode::Vertical ? 1 : 0;
  // Cuts the target down to `length` along the axis, taking from the max end, or from the min end
  // when reversed.
  const auto shortened = [&](float length) {
    Rect part = target;
    (reverseFill ? part.min : part.max)[axis] += (target.Size()[axis] - length) * (reverseFill ? 1 : -1);
    return part;
  };
  const float length = target.Size()[axis] * share;
  if (!isSliced) return brush.Scrolled(target, shortened(length), textureOffset);
  // A sliced bar keeps both its ends for as long as there is room for them.
  const float ends = (shownSprite->canvas.Size() - shownSprite->middle->Size())[axis] * painter.pixel;
  // The frame is laid out no shorter than its ends and then cropped to the true length. With a
  // target of 200, ends of 60 and a fill of 0.1, it is laid out 60 long and its first 20 are
  // shown.
  brush.Sliced(shortened(std::min(std::max(length, ends), target.Size()[axis])), shortened(length));
}
