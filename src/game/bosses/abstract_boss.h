#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/bosses/boss_spawner.h"
#include "game/bosses/hurt_player.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/enemies/base_enemy.h"

// An enemy that pays gold for every point of damage and shows its health on the HUD. Nothing knocks it back.
//
// Whatever a boss does over time is a routine of its own, so a freeze, a stun or death ends an attack at any step.
class AbstractBoss : public BaseEnemy, public IBoss {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  void TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) override;
  void TakeHeal(float amount) override;
  void DoKnockBack(Vec2, float) override {}

  void HurtPlayer(float amount, Jolt jolt) const { ::HurtPlayer(amount, shieldPenetration, jolt); }
  // On its own channel, cutting its previous sound.
  void PlaySound(const AudioClipExtend& sound) const { SoundManager::Instance()->PlayChannelSound(Id(), sound); }

 protected:
  // The same blow, again and again.
  struct Beating {
    float damage;
    float interval;
    float duration;
    Jolt jolt;
    AudioClipExtend sound;
  };

  void OnStart() override;
  void CacheData() override;
  // The HUD's bar is the main boss's alone.
  void ShowOnHud(bool show) const;
  void TriggerEventBossHealthChange() const;

  void OnEnterFreezeState() override;
  Routine Freezing() override;
  // It is still in its freeze state, and has to leave it.
  virtual void OnUnFreeze() = 0;
  void SetActiveAnimation(bool enable) override;

  // Both replace the walk in progress.
  void MakeBossMove(std::vector<Vec2> waypoints, Delegate<> onCompleteMove);
  Routine WalkTo(Vec2 destination, float movingPercent = 1);
  Routine Beat(Beating beating) const;

  void PlayLoop(const AudioClipExtend& sound) const { SoundManager::Instance()->PlayLoopSound(sound, Id()); }
  void StopLoop() const { SoundManager::Instance()->StopLoopSound(Id()); }

  Ref<WaypointsEnemyMover> bossMover;

 private:
  void SpawnGoldReward(float hp);

  // Paid over its whole health. The last hit pays in full, whatever was left.
  int totalGoldReward = 30000;
  Ref<ParticleSystem> goldRewardDropEffect;
  // Parts of its figure that go out while it stands still, as a beam must that no longer burns.
  std::vector<std::string> lightParts;
  float goldPerOneHp = 0;
  bool hasArrived = false;
};

// For Validate.
template <class List>
void RefuseEmpty(const char* field, const List& list) {
  if (list.empty()) throw std::invalid_argument(fmt::format("'{}' is empty", field));
}

// For an index that a clip's event gives.
template <class List>
const auto& ClampedAt(const List& list, int index) {
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

template <class List>
const auto& WrappedAt(const List& list, int index) {
  return list[index % list.size()];
}
