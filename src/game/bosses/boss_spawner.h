#pragma once

#include "engine/prelude.h"
#include "game/core/sound/sound_manager.h"

// Marks an enemy as a boss.
class IBoss {
 public:
  virtual ~IBoss() = default;

  // Its death wins the level.
  bool IsMainBoss = true;
};

// Brings a boss into the level after a delay. One in a level's design makes that a boss level.
class AbstractBossSpawner : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("bossPrefab", bossPrefab);
    fields.Required("spawnPosition", spawnPosition);
    fields.Required("startPosition", startPosition);
    fields.Optional("delaySpawning", delaySpawning);
    fields.Optional("soundAppear", soundAppear);
  }

 protected:
  void OnStart() override { StartRoutine(SpawnAfterDelay()); }
  virtual void SpawnBoss() = 0;

  Template bossPrefab;
  // Where the boss appears, and where it first walks to.
  Ref<SceneObject> spawnPosition;
  Ref<SceneObject> startPosition;
  float delaySpawning = 0;

 private:
  Routine SpawnAfterDelay() {
    co_await Seconds(delaySpawning);
    SpawnBoss();
    if (soundAppear) SoundManager::Instance()->PlaySound(soundAppear);
  }

  AudioClipExtend soundAppear;
};
