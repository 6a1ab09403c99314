#pragma once

#include "engine/physics/collider.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/enemies/crowd_sound.h"

// What every kind of zombie shares: it fades in, groans as it walks, and attacks where its walk ends.
class Zombie : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;
  void ActiveEnemy() override;
  void Reverse(float duration) override;

 protected:
  void OnDisable() override;
  void AddEvents() override;
  void OnEnterAttackingState() override;
  void Strike() override;
  void PlaySoundDead() override;

  // The animator's trigger for attacking.
  virtual const char* AttackTrigger() const { return "Attack"; }
  // Shows it walking again, as it is rewound.
  virtual void PlayWalk() { animator->Reset(); }
  void StartAttacking();

  CrowdSound soundAttack;

 private:
  Routine Groan();

  // The doors it comes out of are on screen.
  float fadeInDuration = 0.3f;
  CrowdSound soundVoice;
  // Without them, the game's common death sound.
  std::vector<AudioClipExtend> soundDeath;
  std::vector<AudioClipExtend> soundBurnt;
  Tween fadeIn;
};

// Walks up and hits.
class ZombieNormal : public Zombie {};

// The same, over the heads of the others.
class ZombieFly : public Zombie {
 private:
  const char* AttackTrigger() const override { return "IsAttacking"; }
};

// Blows itself up on arrival. That counts as a kill.
class ZombieBomber : public Zombie {
 public:
  void Describe(Fields& fields) override;

 protected:
  virtual void DoSucideExplosion();

 private:
  void OnEnterAttackingState() override { DoSucideExplosion(); }
  void CreateExplosionEffect();

  Template explosionPrefab;
  AudioClipExtend soundEplosion;
};

// Armour turns bullets but not fire, blasts or lightning. It charges for a second, then fires its wrist lasers.
class ZombieIronMan : public Zombie {
 public:
  void Describe(Fields& fields) override;
  void TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) override;

  // Frame events of its attack.
  void SetActiveLaserLeft(int enable) { SetActiveLaser(0, enable > 0); }
  void SetActiveLaserRight(int enable) { SetActiveLaser(1, enable > 0); }
  void DisableAllLasers();

 private:
  void Init() override;
  Routine Attack() override;
  void OnExitAttackingState() override { DisableAllLasers(); }
  void SetActiveLaser(std::size_t index, bool isOn);

  // Left, then right.
  std::vector<Ref<SceneObject>> lasers;
  float decreaseDamageAmountPercent = 0.5f;
  float increaseDamageAmountPercent = 1.5f;
  CrowdSound soundLaser;
};

// Wakes as a beast with fresh health when it first attacks.
class ZombieDracula : public Zombie {
 public:
  void Describe(Fields& fields) override;
  virtual void SetNewHealth(float amount) { health = tempMaxHealth = amount; }

 private:
  void Init() override;
  void OnEnterAttackingState() override;
  const char* AttackTrigger() const override { return "IsAttacking"; }
  void PlayWalk() override;
  void SpawnFreezeIce() override;
  Template GetDeadExpPrefab(DamagedByType damagedByType) const override;
  void EnableColliderTakeDamage(Ref<BoxCollider> collider);
  void SpawnEffectExplosionAwake();

  // The level's multiplier does not apply to it.
  float healthAwake = 0;
  Template effectExplosionAwake;
  Ref<BoxCollider> colliderNormal;
  Ref<BoxCollider> colliderAwaken;
  Template deathExpAwake;
  Template freezeIceAwake;
  CrowdSound soundAwaken;
  bool IsAwaken = false;
};
