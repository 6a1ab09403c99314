#pragma once

#include <vector>

#include "engine/prelude.h"

class WaveRoot;

// What the levels of one stage share. The levels themselves are the files levels/STAGE-LEVEL, read on need.
struct StageDesign {
  void Describe(Fields& fields);

  int index = 0;
  Template defaultBackground;
};

// The scenery of a level, beside the WaveRoot on the root of its file. Without one, a level has its stage's background
// and no obstacles.
class LevelDesign : public Component {
 public:
  void Describe(Fields& fields) override;

  Template background;
  Template obstacle;
};

// A marker for a lane of a level.
class LaneController : public Component {};

// Decides which level its scene runs, and builds it before anything in the scene starts.
class GameLevelController : public Component {
 public:
  static Ref<GameLevelController> Instance() { return FindFirst<GameLevelController>(); }

  void Describe(Fields& fields) override;

  // Throws std::runtime_error when the designs lack the level, or the level its background or waves.
  void LoadLevelMap(int stage, int level);
  // Empty when the level could not be built.
  Ref<WaveRoot> ActiveEnemyWave() const { return activeEnemyWave; }
  Ref<WaveRoot> GetCurrentLevelWave() const { return activeEnemyWave; }

 private:
  void OnCreate() override;
  void OnStart() override;
  std::pair<int, int> ChooseLevel() const;

  std::vector<StageDesign> stageDesigns;
  // Builds `testLevel` (stage, level) in place of the level that was asked for.
  bool isTesting = false;
  Vec2 testLevel{};
  Ref<WaveRoot> activeEnemyWave;
};
