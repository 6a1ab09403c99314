#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

// Makes the renderers at and below its object sort as one. Their own layers and orders count only among themselves.
class SortingGroup : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("sortingLayer", sortingLayer);
  }

  SortingLayer sortingLayer;
  int sortingOrder = 0;
};

// An unseen sprite through which others are seen. It acts on the renderers and groups of its own SortingGroup (or on
// those outside any, if it has none) that are on its layer with an order from the back one to the front one, inclusive.
class SpriteMask : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("sprite", sprite);
    fields.Optional("frontSortingOrder", frontSortingOrder);
    fields.Optional("backSortingOrder", backSortingOrder);
    fields.Optional("sortingLayer", sortingLayer);
  }

  bool Covers(SortingLayer layer, int order) const {
    return layer == sortingLayer && order >= backSortingOrder && order <= frontSortingOrder;
  }

  Sprite sprite;
  SortingLayer sortingLayer;
  int frontSortingOrder = 0;
  int backSortingOrder = 0;
};
