#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// Draws one sprite at its drawn size, with its pivot on the object.
class SpriteRenderer : public Renderer, public SpriteHolder {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  bool flipX = false;
  bool flipY = false;
  // The share that is shown, from the left.
  float fill = 1;
};
