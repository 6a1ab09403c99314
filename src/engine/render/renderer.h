#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"

class Painter;

enum class Blend { Normal, Additive };
ENUM_NAMES(Blend, Normal, Additive)

// A component that draws. In the world, renderers are drawn by sorting layer, then order, then place in the tree, and
// a unit covers kPixelsPerUnit design pixels. Below a Canvas they are drawn in tree order, and a unit is one pixel.
class Renderer : public Component {
 public:
  // An override declares its most used field first, since that is the shorthand, and calls this last.
  void Describe(Fields& fields) override {
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("sortingLayer", sortingLayer);
    fields.Optional("sortingOrder", sortingOrder);
  }

  // The painter is already placed at the object and tinted by it and its ancestors, but not by `color`.
  virtual void Draw(Painter& painter) const = 0;
  // What it covers in the world.
  virtual Rect Bounds() const { return Object().WorldRect(); }

  Color color;
  Blend blend = Blend::Normal;
  SortingLayer sortingLayer;
  int sortingOrder = 0;
};
