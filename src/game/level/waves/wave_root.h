#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/level/flow/environment_manager.h"

class ZombieWave;
struct EnemySpawn;
struct OnEnemyDead;

// The root of a level's design. It plays the waves below it in turn and shares out the level's gold and multipliers. On
// a boss level the waves loop, shuffled, until the main boss dies.
class WaveRoot : public Component {
 public:
  void Describe(Fields& fields) override;

  // Starts the wave at CurrentWaveIndex; after a revive, that is the same one again.
  void SpawnNextWave();
  // No more zombies come, and those that are there stop attacking.
  void StopSpawningWave();
  void ForceStopAndKillAllZombies();
  // Rewinds the current wave's zombies for that many seconds, then takes them and their progress back.
  void OnRevivedPlayer(float intervalReviveEffect);

  bool HasBoss() const;
  int TotalZombies() const { return totalZombies; }
  int GetTotalZombieOfAllWaves() const;
  // Summoned ones included.
  int GetTotalZombieBorned() const { return wasBornZombieCount; }
  // By zombies spawned, not killed.
  float WaveProgress() const;
  // The seconds that all the waves spend spawning.
  float MinIntervalWaves() const;
  int CurrentWaveIndex() const { return currentWaveIndex; }
  // In the order they are being played.
  const std::vector<Ref<ZombieWave>>& Waves() const { return zombieWaves; }

  Delegate<> OnCompleted;

  // The share of the level's zombies that the total combo must reach for its star.
  float comboStarRequire = 0.7f;
  EnvironmentType environmentType = EnvironmentType::Normal;
  // Of a dark level.
  Color lightColor;
  bool IsFinalBattle = false;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(SetTheScene()); }
  Routine SetTheScene();
  int CalculatedGoldPerZombie() const;
  void SetGoldRewardPerZombie(int gold);
  void SetZombieMultiHealth();
  void ShuffleWaves();
  void OnEndWave();
  void OnEnemySpawn(const EnemySpawn& spawn);
  void On_EnemyDead(const OnEnemyDead& death);
  void DelayLevelCompleted() { OnCompleted(); }
  Routine WalkBack(float interval);

  // Unless listed, every wave below it, in order.
  std::vector<Ref<ZombieWave>> waves;
  // What all its zombies pay together is drawn from this range, unless the gold is constant.
  Vec2 totalGoldRange{};
  bool IsUseConstantGold = false;
  int dropGoldAmountPerZombie = 0;
  float zombieMultiHealth = 1;
  float zombieMultiDamage = 1;
  float delayCompletedWhenHasBoss = 5;
  bool isIgnoreFirstWaveMessage = true;

  std::vector<Ref<ZombieWave>> zombieWaves;
  Ref<ZombieWave> currentWave;
  int currentWaveIndex = 0;
  int totalZombies = 0;
  int wasBornZombieCount = 0;
};
