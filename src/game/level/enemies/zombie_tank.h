#pragma once

#include "game/level/enemies/zombie.h"

// The summoner. Whenever a batch falls due while it is frozen, children burst out and run the rest of its path. They
// keep their template's numbers and belong to no wave, though the level counts them.
class ZombieTank : public Zombie {
 public:
  void Describe(Fields& fields) override;
  void ActiveEnemy() override;
  // From the one it reached last.
  std::vector<Vec2> GetCurrentWaypoints() const;

 private:
  void AddEvents() override;
  void Move() override;
  void OnWaypointChanged(int waypointIndex);
  Routine StartSummonChild();
  Routine SummonChildZombie();
  void SpawnChildTank();

  Template summonZombiePrefab;
  // Seconds from the end of one batch to the next.
  float summonRate = 5;
  int summonCountsPerRate = 5;
  float intervalSummonPerChild = 0.5f;
  CrowdSound soundSummon;

  std::vector<Vec2> currentWaypoint;
  int nextWaypointIndex = 0;
};
