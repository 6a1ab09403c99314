#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

// What a query found.
struct Hit {
  Ref<Collider> collider;
  Ref<SceneObject> object;
  Vec2 point{};
  // Out of the collider that was hit.
  Vec2 normal{};
  // Along a ray; 0 for an overlap.
  float distance = 0;
};

// Queries over the enabled colliders. Nothing is simulated. Hits come nearest first, and oldest collider first among
// equals, as all overlaps are.
namespace Physics {

inline constexpr Vec2 kGravity{0, -9.81f};

std::vector<Hit> OverlapPoint(Vec2 point, LayerMask mask);
std::vector<Hit> OverlapCircle(Vec2 center, float radius, LayerMask mask);
std::vector<Hit> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask);
// A collider that holds the start is hit there, at distance 0.
std::vector<Hit> CastLine(Vec2 from, Vec2 to, LayerMask mask);
std::vector<Hit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask mask);

inline std::optional<Hit> First(const std::vector<Hit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace Physics
