#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <vector>

#include "engine/physics/collider.h"

// Narrows a query down to the colliders near it. Each layer has a tree of its own, brought up to date only when it is
// asked about, so that hundreds of bullets that nothing looks for cost nothing.
class BroadPhase {
 public:
  struct Candidate {
    Collider* collider;
    const Collider::Shape* shape;
  };

  static BroadPhase& Current();

  void Queue(Collider& moved);
  void Remove(Collider& collider);
  // Valid until the next call.
  const std::vector<Candidate>& Near(const Rect& area, LayerMask mask);
  // Called by the tree for each leaf that a query touches.
  bool QueryCallback(int proxy);

 private:
  struct LayerTree {
    b2DynamicTree tree;
    std::vector<Ref<Collider>> moved;
  };

  void Update(LayerTree& layer);

  std::array<LayerTree, Layer::kCount> layers;
  const b2DynamicTree* searched = nullptr;
  std::vector<Candidate> candidates;
};
