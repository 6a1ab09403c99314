#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/waypoint_path.h"
#include "game/core/state_machine.h"

class BaseEnemy;
struct OnEnemyDead;

// Which zombie and how many. In content, "6 dog" is six of the template enemies/dog.
struct ZombieCreatingNumber {
  static ZombieCreatingNumber FromContent(const ContentNode& node);

  Template zombiePrefab;
  int zombieNumber = 0;
};

// Zombies of one kind, dealt out over some paths in cycles of one zombie a path.
struct SubWave {
  void Describe(Fields& fields);
  void ExpandShorthand();
  // The seconds that it spends spawning.
  float intervalSubWave() const;
  // The seconds from its start to the next sub-wave's.
  float TimeToNext() const { return IsIgnoreDelayToNextSubWave ? delayNextSubwayWhenIgnore : intervalSubWave(); }

  ZombieCreatingNumber zombieNumber;
  // The wave's default paths, unless listed.
  std::vector<Ref<WaypointPath>> initPaths;
  // Each zombie of a cycle comes out at a random moment within this many seconds.
  float durationAZombieEveryPath = 2;
  // The pause between two cycles, and the one before the next sub-wave.
  float intervalDelayZombieEveryPath = 1.5f;
  float delayToNextSubwave = 0.5f;
  // Lets the next sub-wave overlap this one, starting that many seconds after it.
  bool IsIgnoreDelayToNextSubWave = false;
  float delayNextSubwayWhenIgnore = 0;

  bool IsSpawningFinished = false;

 private:
  // Content's shorthand for the times above: the seconds of a whole cycle, and those until the next sub-wave starts.
  std::optional<float> every;
  std::optional<float> next;
};

// Stands in for several looks of one zombie: each spawn takes one at random.
class ZombieMultiSkins : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("zombiePrefabs", zombiePrefabs); }
  Template GetRandomZombiePrefab() const { return Random::Pick(zombiePrefabs); }

 private:
  std::vector<Template> zombiePrefabs;
};

// One wave of a level. Warns the player, sends its sub-waves down their paths, and reports back once every zombie it
// sent is gone. It can be played again.
class ZombieWave : public AbstractFSMBehaviour {
 public:
  void Describe(Fields& fields) override;

  void ActiveWave();
  void StopWave() { SwitchState(inactiveState); }
  void StopEnemies();
  // With no death events and no rewards.
  void KillZombies();

  // Those that are alive, as a snapshot.
  std::vector<Ref<BaseEnemy>> Zombies() const;
  int TotalZombies() const;
  // The seconds that it spends spawning.
  float IntervalWave() const;
  static int GetZombiesCountAtPath(const SubWave& subwave, int pathNumber, int pathIndex);
  // Takes as default paths those below the nearest object named "Paths".
  void AutoRefAllPaths();

  std::string warningMessage;

  // Set by the wave root.
  Delegate<> OnEndWave;
  int goldPerZombie = 0;
  float zombieMultiHealth = 1;
  float zombieMultiDamage = 1;
  int WasBornZombiesCount = 0;

 private:
  void OnCreate() override;
  // Its states are made on creation, so that it can be started in the scene's first frame.
  void OnStart() override {}
  void InitStates() override;
  void InitSubwavePaths();
  void On_EnemyDead(const OnEnemyDead& death);

  Routine Warn();
  void EndWarning();
  Routine SpawnSubWaves();
  Routine CreateZombies(std::size_t subWaveIndex);
  Routine CreateZombie(std::size_t subWaveIndex, Ref<WaypointPath> path);
  Routine AwaitLastZombie();

  std::vector<SubWave> subWaves;
  std::vector<Ref<WaypointPath>> defaultPaths;
  float intervalWarning = 0;
  // Seconds from the last zombie's going to the wave's end.
  float intervalDelayNextWave = 0;

  BaseState inactiveState{"inactive_state"};
  BaseState warningState{"warning_state"};
  BaseState spawningState{"spawning_state"};
  BaseState checkingState{"checking_state"};
  std::vector<Ref<BaseEnemy>> zombiesList;
};
