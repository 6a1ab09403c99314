#pragma once

#include "engine/scene/scene_object.h"

// Fades a branch of the UI and switches its input. A clear branch still takes touches unless `blocksHits` is off.
class CanvasGroup : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("interactable", interactable);
    fields.Optional("blocksHits", blocksHits);
  }

  float Alpha() const { return Object().tint.a; }
  void SetAlpha(float alpha) { Object().tint.a = alpha; }

  // When off, the controls below do not answer.
  bool interactable = true;
  // When off, touches pass through everything below.
  bool blocksHits = true;
};
