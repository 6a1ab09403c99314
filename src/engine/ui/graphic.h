#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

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

 protected:
  // The length of one design pixel in local units.
  float Pixel() const { return Object().GetComponentInParent<Canvas>() ? 1 : 1 / kPixelsPerUnit; }
};
