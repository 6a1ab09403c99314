#pragma once

#include <map>
#include <vector>

#include "game/core/singleton.h"
#include "game/level/drops/drop_item_logic.h"
#include "game/level/drops/power_up_item.h"

class BaseEnemy;
struct OnEnemyDead;
struct OnWaveRootSpawnEnemy;

// On an enemy: what its death may leave behind.
class DroppingItemGenerator : public Component, public IOverrideable {
 public:
  void Describe(Fields& fields) override;

  // Holds that item for this life of the enemy only.
  void Carry(std::vector<Template> prefabs, float chance, float value);
  // Rolls the drop, and announces its kind whatever the roll gave.
  void Generate(Vec2 position);

 private:
  void OnEnable() override;
  void OnDisable() override;

  float droppingPosibility = 0.5f;
  float itemValue = 1;
  std::vector<Template> itemPrefabs;
  bool isCarrying = false;
};

// Runs the level's drop logics, keeps the items they chose until the zombies that will carry them spawn, and drops them
// where those zombies die. Boss levels have no drops.
class DroppingItemManager : public InstanceManager<DroppingItemManager> {
 public:
  enum class Queueing { Taken, Queued, BucketFull };

  void Describe(Fields& fields) override;

  // `index` is a spawn number: 1 for the level's first zombie.
  Queueing AddDropItemToWaitingBucket(int index, const ItemDropInformation& information);
  // Logs an error when it is.
  bool IsBucketOfDropItemsFull() const;
  bool IsBucketItemWaitForDropEmpty() const { return waitForDropItemsBucket.empty(); }
  std::vector<Template> GetItemsDropPrefab(DROPPING_ITEM type) const;
  void AddDropItemToEnemy(BaseEnemy& enemy, const ItemDropInformation& information) const;
  // Whether that pickup or generator follows the common settings below.
  bool Governs(const IOverrideable& item) const { return useCommonSettings && !item.overrideCommonSettings; }

  float droppingPosibility = 0.5f;
  float lifeTime = 2;
  float intervalItemDelayUsing = 1;
  std::vector<Template> itemPrefabs;

 private:
  void OnStart() override;
  void LoadSpawnedEnemy(const OnWaveRootSpawnEnemy& event);
  void DropAtDeath(const OnEnemyDead& event);
  void EmptyBucket(const OnReviveSuccess&) { waitForDropItemsBucket.clear(); }

  std::map<int, ItemDropInformation> waitForDropItemsBucket;
  int totalZombies = 0;
  DropItemLogics _dropItemLogics;
};
