#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

// Radial runs clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };
ENUM_NAMES(FillMode, Horizontal, Vertical, Radial)

// A sprite fitted to its rectangle: nine-sliced when the sprite has borders, otherwise as large as fits. Without a
// sprite it is a plain colour, and on an object without a size it has the sprite's.
class Image : public Graphic, public SpriteHolder {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;
  Rect Area() const override;

  // Gives the object the size at which the sprite was drawn.
  void SetNativeSize();

  // Fills the rectangle with an unsliced sprite instead of keeping its shape.
  bool stretch = false;
  // The share that is shown: from the left, from the bottom, or clockwise.
  float fill = 1;
  FillMode fillMode = FillMode::Horizontal;
  // Fills from the other end.
  bool reverseFill = false;
  // Scrolls the picture within the rectangle, wrapping round, in fractions of its size.
  Vec2 textureOffset{};

  // Set by a Selectable to show its state, so that `sprite` and `color` stay the game's.
  Sprite stateSprite;
  Color stateColor;

 private:
  Rect AreaAt(float pixel) const;
};
