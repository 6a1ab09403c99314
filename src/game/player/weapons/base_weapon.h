#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/prelude.h"
#include "game/core/display_sprites.h"
#include "game/core/state_machine.h"
#include "game/level/enemies/damage.h"
#include "game/player/equipment/item_types.h"

class Animator;
class ParticleSystem;

// What all guns share: ammunition, the pace of fire, reloading, and the flash, recoil and sound of a shot. What a shot
// sends out is up to each gun.
//
// `currentAmmo` counts every round left, the loaded ones included, and alone decides when the gun is empty.
class BaseWeapon : public AbstractFSMBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  // The trigger. Letting go never interrupts a reload.
  void Active();
  void DeActive();
  bool IsActive() const;
  // For when the gun has just been taken in hand.
  void CheckAmmo();
  // Throws away the loaded rounds.
  void ForceReload();
  void ResetAnimator();
  // Between `limitRotationAngle.x` and `.y` degrees from straight up.
  void RotateToCursor(Vec2 limitRotationAngle);

  int CurrentAmmo() const { return currentAmmo; }
  int RestClip() const;
  void SetAmmoFirstTime();
  void ReCalculateCurrentAmmo();
  // Tops the total up to one clip at most, and returns how many rounds that took.
  int AddBonusAmmoInClip(int bonusAmmo);
  void AddBonusAmmoClip(int bonusClip);
  // Leaves at least that share of the starting clips.
  void AddReviveAmmoByPercent(float percent);

  // Set by the gun's upgrader.
  WEAPON_TYPE type{};
  std::string title;
  float damage = 0;
  // Seconds between shots.
  float fireRate = 0.1f;
  // In percent.
  float criticalChance = 0;
  int maxClip = 10;
  int ammoInClip = 0;
  DisplaySprites displaySprites;

  // Set by its template.
  // World units a second.
  float speedBullet = 0;
  LayerMask layerMaskCollider;
  DamageableWeapon damageWeaponType{};
  DamagedByType damageType{};
  // How many colliders one bullet may damage.
  int shootThroughMax = 1;
  float criticalMulti = 1;
  float intervalReloading = 1;

  int currentAmmo = 0;
  int currentAmmoInClip = 0;

 protected:
  void InitStates() override;
  void OnCreate() override;
  void OnDisable() override;

  virtual void OnEnter_Active() {}
  // A recoil is left to play out.
  virtual void OnExitActiveState() {}
  // As a reload completes, before anyone is told.
  virtual void Refill() { currentAmmoInClip = ammoInClip; }
  // One shot. The base gives the flash, the recoil and the sound.
  virtual void Handle_Firing();
  virtual void SpawnMuzzleFlash();
  virtual void PlayShootingAnimation();
  virtual void PlaySoundShoot();

  void SpawnMuzzleFlashAt(Vec2 position);
  void PlayAnimation(std::string_view state);
  int RoundsIn(int clips) const;

  Template bulletPrefab;
  std::vector<Ref<SceneObject>> firePositions;
  Sound soundShoot;
  float volumeScale = 1;

 private:
  void OnDuring_Active();
  void Fire();
  void OnEnterOutAmmoState();
  void OnExitOutAmmoState();
  void ToogleNoAmmoSound(bool isPlay);
  void OnEnterReloading();
  void OnExitReloading();
  Routine Reload();
  Routine HandleOutOfAmmo();
  void StartShowNotificationMenu(const std::string& message, float seconds);
  Routine HideNoticeAfter(float seconds);
  void ShowReloadingProgress(float progress);

  float intervalOutOfAmmoText = 3;
  int ammoMinusPerShoot = 1;
  Template muzzlePrefab;
  // The first fire position, unless set.
  Ref<SceneObject> muzzlePosition;
  // Casings and smoke: each lets out its burst at every shot.
  std::vector<Ref<ParticleSystem>> shotParticles;
  Sound noAmmoSound;
  Sound reloadingSound;

  BaseState stateActive{"stateActive"};
  BaseState stateInActive{"stateInActive"};
  BaseState stateOutAmmo{"state_out_of_ammor"};
  BaseState stateReloading{"state_reloading"};

  Ref<Animator> animator;
  // The game time before which it will not fire again.
  double fireRateTimer = 0;
  // That of the current state: the reload, or the wait when out of ammunition.
  RoutineHandle stateRoutine;
  RoutineHandle notice;
  bool isNoticeUp = false;
};

// Gives a muzzle flash back to the pool.
class Muzzle : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Hide();

  float delayHide = 0.1f;
};
