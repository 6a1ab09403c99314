#pragma once

#include "engine/render/renderer.h"

// A renderer that fills its object's rectangle and can be touched.
class Graphic : public Renderer {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("blocksHits", blocksHits);
    Renderer::Describe(fields);
  }

  // What can be touched, in local space.
  virtual Rect Area() const { return Object().LocalRect(); }

  // Whether touches stop here, however clear it is.
  bool blocksHits = true;
};
