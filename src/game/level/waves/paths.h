#pragma once

#include <deque>
#include <vector>

#include "engine/prelude.h"

class BaseEnemy;
class WaypointsEnemyMover;

// Sets an enemy walking through those points, the last one moved up to the defence line if it carries an AlignZombies.
void SendAlong(BaseEnemy& enemy, std::vector<Vec2> waypoints);

// On a path: hands its zombies different end points in turn, so that they spread along the defence line.
class PathDestinations : public Component {
 public:
  void Describe(Fields& fields) override;
  // The waypoints and the next destination, if there is any.
  std::vector<Vec2> GetExWaypoints(std::vector<Vec2> waypoints);

  std::vector<Ref<SceneObject>> destinations;

 private:
  void OnCreate() override { GetDestinationsFromChilds(); }
  void GetDestinationsFromChilds();

  // Takes its children when no destination is listed.
  bool useChild = false;
  int currentIndex = -1;
};

// On a zombie: ends its walk just before the defence line, or behind a zombie of its tag that has already stopped.
class AlignZombies : public Component {
 public:
  void Describe(Fields& fields) override;
  std::vector<Vec2> GetEndPointWps(std::vector<Vec2> wps) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void JoinQueue();
  void EnemyMover_OnWaypointChanged(int index);
  void EnemyMover_OnUpdate();
  bool IsBehindStoppedZombie() const;

  // How far down it looks for a queue, and how close it comes to one.
  float distanceLineCast = 1;
  float distanceToAlignOthers = 0.5f;
  // It stops closePlayerLevel times baseAlignAmount before the line.
  float closePlayerLevel = 0;
  float baseAlignAmount = 0.5f;
  LayerMask boundLayer;

  Ref<WaypointsEnemyMover> enemyMover;
  // It is on the last part of its walk.
  bool isLast = false;
  std::optional<Vec2> lastLookedFrom;
};

struct SpawnWaitingData {
  Template prefab;
};

// On a path: sends single pooled enemies down it on request, one at a time. They keep their template's numbers.
class PathSpawn : public Component {
 public:
  void Describe(Fields& fields) override;
  void RequestSpawn(const SpawnWaitingData& data);

 private:
  Routine HandleRequests();

  // Seconds between two spawns.
  Vec2 intervalRandomRange{1, 2};
  // If there are any, each enemy ends at one of them.
  std::vector<Ref<SceneObject>> destinations;

  std::deque<SpawnWaitingData> waitingSpawnChain;
  RoutineHandle handling;
};
