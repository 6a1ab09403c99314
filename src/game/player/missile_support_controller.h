#pragma once

#include <vector>

#include "engine/prelude.h"

// The missile strike: volleys over a fixed set of points, during which the hero is immortal.
class MissileSupportController : public Component {
 public:
  static Ref<MissileSupportController> Instance() { return FindFirst<MissileSupportController>(); }

  void Describe(Fields& fields) override;

  void SpawnMissiles();
  // The callback runs once, when a strike next ends.
  void SpawnMissiles(Delegate<> callback);
  void SpawnSupportMissile(Vec2 position, Vec2 toPosition);

 private:
  Routine Strike();

  Template missilePrefab;
  std::vector<Ref<SceneObject>> spawnPosition;
  std::vector<Ref<SceneObject>> toPositions;
  int missileRainNumbers = 3;
  Delegate<> OnAllMissileSupportExplosioned;
};
