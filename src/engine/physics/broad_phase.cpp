/*
 * Finds the colliders whose bounding boxes may touch an area, with one Box2D dynamic tree per
 * layer. A moved collider only joins its layer's queue; Near works off the queues of the layers in
 * its mask before it searches their trees. Boxes are all that is compared, so the caller must
 * still test the shapes.
 */
#include "engine/physics/broad_phase.h"

#include <bit>

#include "engine/core/per_run.h"

namespace {

// The queue of a layer that nothing asks about would otherwise keep every collider that ever died on it.
constexpr std::size_t kQueueSweepInterval = 1024;

b2AABB ToBox(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

}  // namespace

BroadPhase& BroadPhase::Current() {
  static PerRun<BroadPhase> broadPhase;
  return *broadPhase;
}

void BroadPhase::Queue(Collider& moved) {
  // The proxy and the queue entry both belong to the old layer, so they must go before
  // `proxyLayer` changes.
  if (moved.proxyLayer != moved.Object().GetLayer()) {
    Remove(moved);
    if (std::exchange(moved.isQueued, false)) std::erase(layers[moved.proxyLayer.index].moved, Ref<Collider>(moved));
    moved.proxyLayer = moved.Object().GetLayer();
  }
  if (std::exchange(moved.isQueued, true)) return;
  auto& queue = layers[moved.proxyLayer.index].moved;
  queue.emplace_back(moved);
  // An empty Ref equals every Ref whose target is destroyed, so this erases just the dead entries.
  if (queue.size() % kQueueSweepInterval == 0) std::erase(queue, Ref<Collider>());
}

void BroadPhase::Remove(Collider& collider) {
  if (collider.proxy == Collider::kNowhere) return;
  layers[collider.proxyLayer.index].tree.DestroyProxy(std::exchange(collider.proxy, Collider::kNowhere));
}

void BroadPhase::Update(LayerTree& layer) {
  for (const Ref<Collider>& collider : layer.moved) {
    if (!collider) continue;
    collider->isQueued = false;
    // Remove leaves the queue alone, so a collider disabled since it moved is passed over here.
    if (!collider->IsRunning()) continue;
    collider->shape = collider->WorldShape();
    const b2AABB box = ToBox(collider->shape.Bounds());
    if (!box.IsValid()) {
      Remove(*collider);
    } else if (collider->proxy == Collider::kNowhere) {
      collider->proxy = layer.tree.CreateProxy(box, collider.Get());
    } else {
      layer.tree.MoveProxy(collider->proxy, box, {0, 0});
    }
  }
  layer.moved.clear();
}

const std::vector<BroadPhase::Candidate>& BroadPhase::Near(const Rect& area, LayerMask mask) {
  candidates.clear();
  // Each round takes the lowest set bit and then clears it: 0b1010 visits layer 1, then layer 3.
  for (std::uint32_t left = mask.bits; left != 0; left &= left - 1) {
    LayerTree& layer = layers[std::countr_zero(left)];
    Update(layer);
    searched = &layer.tree;
    layer.tree.Query(this, ToBox(area));
  }
  return candidates;
}

bool BroadPhase::QueryCallback(int proxy) {
  // A proxy number means something only within its own tree, hence `searched`.
  auto* collider = static_cast<Collider*>(searched->GetUserData(proxy));
  candidates.push_back({collider, &collider->shape});
  return true;
}
