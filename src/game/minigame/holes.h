#pragma once

#include <vector>

#include "game/minigame/enemy.h"

class SortingGroup;
class SpriteMask;

namespace minigame {

// Seconds between one target's going down and the next one's turn.
struct HolePause {
  void DescribeIn(Fields& fields) {
    fields.Optional("minIntervalEnemyDelayAppearing", least);
    fields.Optional("maxIntervalEnemyDelayAppearing", most);
  }

  float least = 1;
  float most = 1;
};

// One hole. While the round is on, it sends up one of its targets at a time, picked at random.
class HoleScript : public Component {
 public:
  void Describe(Fields& fields) override;

  // Draws its targets at this order, and masks only the orders next to it, so that no hole hides another's.
  void SetSortingBand(int order);
  void OnGameReady() { StartRoutine(Begin()); }
  void OnGameFinished(bool isWon);
  void DelayShowEnemyRandomly(float delayTime);
  void ShowEnemy();

  // Seconds before its first target.
  float intervalDelayTimeStart = 0.5f;

 private:
  void OnStart() override;
  Routine Begin();
  void OnEnemyAnimCompleted(Enemy& enemy);

  // Unless listed, those below it.
  std::vector<Ref<Enemy>> enemies;
  Ref<SpriteMask> mask;
  Ref<SortingGroup> sortingGroup;
  // Where a target can be touched.
  Ref<BoxCollider> colliderMask;
  HolePause pause;
  bool overridenCommonSettings = false;
  bool isEnabled = true;
};

// Digs the holes and staggers their starts. With `useCommonSettings`, it also sets the pace of all that do not keep
// their own.
class HoleManager : public InstanceManager<HoleManager> {
 public:
  HoleManager() { useCommonSettings = false; }
  void Describe(Fields& fields) override;

  TargetMotion motion;
  HolePause pause;

 private:
  void OnCreate() override;

  Template holePrefab;
  // From the back to the front.
  std::vector<Ref<SceneObject>> holePositions;
  // Ranges of seconds: half of the holes start early and the rest late.
  Vec2 smallIntervalHoleStartTime{};
  Vec2 bigIntervalHoleStartTime{};
};

}  // namespace minigame
