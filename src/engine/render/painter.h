#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// What a Renderer draws with. Points are in the local space of the object being drawn.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    // From 0 to 1, from the bitmap's bottom left.
    Vec2 share;
    Color color;
  };

  // Corners in order around the quad; the last two may coincide. Without a bitmap it is a plain colour.
  virtual void DrawQuad(const std::shared_ptr<const Bitmap>& bitmap, std::span<const Vertex, 4> corners,
                        Blend blend) = 0;

  // The sprite with its pivot at the origin of `place`, one design pixel to a unit of `place`.
  void Draw(const Sprite& sprite, const Affine& place, Color color, Blend blend = Blend::Normal);
  // The `part` of the sprite's canvas, stretched over `target`.
  void DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, Color color, Blend blend = Blend::Normal);
  void Fill(const Rect& target, Color color, Blend blend = Blend::Normal);

  // From local space to the world, or below a screen canvas to the screen.
  Affine placement;
  Color tint;
  // The length of one design pixel in local units: 1 below a Canvas.
  float pixel = 1;

 protected:
  ~Painter() = default;
};
