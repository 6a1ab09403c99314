#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "engine/prelude.h"
#include "game/core/game_config.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/state_machine.h"
#include "game/progression/tutorial/tut_learner.h"

class Animator;
class BaseWeapon;
class InGameItemList;
class PlayerBarrier;
struct BarrierInfor;
struct OnSupportMissileCall;
struct OnWeaponAttack;

enum class ATTACK_MODE { GUN, GRENADE };
ENUM_NAMES(ATTACK_MODE, GUN, GRENADE)

// MODE1 aims at the finger. MODE2 turns the gun by as much as the finger turns about the hero.
enum class CONTROL_MODE { MODE1, MODE2 };
ENUM_NAMES(CONTROL_MODE, MODE1, MODE2)

enum class FACE_DIRECTION { MIDDLE, RIGHT, LEFT };

// The hero. He stands behind his barricade, aims the gun in hand at the finger, throws grenades, and takes every hit
// that gets through. Health, shield and the loadout's attributes are in player_life.cpp.
class PlayerController : public AbstractFSMBehaviour, public ITutLearner {
 public:
  void Describe(Fields& fields) override;

  void SwitchGun(int index);
  // `uiButton` is the grenade's slot on the HUD: releasing the finger on it cancels the throw.
  void SwitchGrenade(int index, Ref<SceneObject> uiButton);
  void ReloadWeapon();
  void StopPlayerAndGun();
  void PlayAnimationVictory();
  void HandleOnLoadedGame();
  void FireOnLearningCompleted(TUT_TYPE type) override;

  // The first finger resting on the field, leaving it, and resting on any part of the HUD but a button.
  static bool IsSimpleTouchDown(const Gesture& gesture);
  static bool IsSimpleTouchUp(const Gesture& gesture);
  static bool IsTouchDownUIExceptButton(const Gesture& gesture);

  // Every store raises its event, changed or not.
  float Health() const { return currentHealth; }
  void SetHealth(float value);
  float Shield() const { return currentShield; }
  void SetShield(float value);
  float MaxShield() const { return maxShield; }
  // These two set the maximum and fill up to it.
  void SetPlayerHealth(float amount);
  void SetPlayerShield(float amount);
  // Whether health has dropped at any time in this level.
  bool IsHurt() const { return isHurt; }

  // Any shield at all takes the whole hit, and loses `shieldPenetration` of the damage.
  void Hurt(float damage, float shieldPenetration);
  // Goes past the shield.
  void Hurt(float damage);
  void DoPlayerHurtEffect();
  void CreateBloodExp();
  void CreateSmoke(Vec2 attackerPosition);
  // `bonusHealth` becomes the new maximum.
  void Revive(float bonusHealth, float reviveAmmoPercent);

  void InitBarrier(const BarrierInfor& barrierInfor);
  void InitBarrier(const Template& barrieAppearPrefab);
  void ResetBarrier();

  float maxHealth = GameConfig::Instance().defaultHealth;
  ATTACK_MODE attackMode = ATTACK_MODE::GUN;
  Ref<BaseWeapon> activeGun;
  Delegate<> OnPlayerDied;
  // Carries and turns the guns.
  Ref<SceneObject> pivot;
  Ref<SceneObject> positionCreateBlood;
  Ref<SceneObject> positionSpawnFlashLight;

 private:
  void InitStates() override;
  void OnCreate() override;
  void OnStart() override;
  Routine SetUp();
  Routine SetUpGear();
  void SetUpAttributes();

  void StepGun();
  void AimGun(const Gesture& gesture);
  FACE_DIRECTION FaceDirection(const Gesture& gesture) const;
  void StopGun();
  void Die();
  void StepGrenade();
  void LeaveGrenade();
  void ThrowGrenade(Vec2 target);
  Routine ReportLearning(TUT_TYPE type);
  void OnAttack(const OnWeaponAttack& event);
  void OnMissileCall(const OnSupportMissileCall& event);

  bool IsVulnerable() const;
  void FinishHit();

  Ref<PlayerBarrier> playerBarrier;
  // For a loadout without a barricade.
  Template playerDefaultBarrie;
  std::vector<Template> bloodExpPrefabs;
  std::vector<Ref<SceneObject>> smokeEmiters;
  float shakeCameraAmplitude = 0.1f;
  float shakeCameraDecay = 0.01f;
  AudioClipExtend soundSwitch, soundDeath, soundRevive, soundVictory;
  // In screen pixels; lets a thumb aim at what it would hide.
  Vec2 fingerOffset{};
  CONTROL_MODE controlMode = CONTROL_MODE::MODE1;

  BaseState dyingState{"dying_state"};
  BaseState useGrenadeState{"use_grenade_state"};
  BaseState useGunState{"use_gun_state"};
  BaseState immortalState{"immortal_state"};

  Ref<Animator> animator;
  Ref<InGameItemList> itemController;
  Ref<SceneObject> activeItem;
  Ref<SceneObject> currentItemUIObject;
  int activeItemPos = 0;
  int activeGunPos = 0;
  float angleOffset = 0;
  float currentHealth = GameConfig::Instance().defaultHealth;
  float currentShield = 0;
  float maxShield = 0;
  bool isHurt = false;
};
