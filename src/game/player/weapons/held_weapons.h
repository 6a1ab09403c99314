#pragma once

#include "game/core/effects/light_twinkle.h"
#include "game/player/weapons/base_weapon.h"

class BulletPulse;

// A weapon that sends nothing flying. It keeps one pulse in front of it, which each shot arms for one pass of damage,
// and its sound loops for as long as it runs.
class HeldWeapon : public BaseWeapon {
 protected:
  void Handle_Firing() override;
  void PlaySoundShoot() override;
  void OnExitActiveState() override;

  // Where the pulse stands.
  virtual const SceneObject& PulseMount() = 0;

 private:
  void SpawnChainsawBullet();
  void DisableAudioSource();

  Ref<BulletPulse> pulse;
};

class Weapon_ChainSaw : public HeldWeapon {
 private:
  // Its clip is a loop, which shots leave alone.
  void OnEnter_Active() override { PlayAnimation("Shooting"); }
  void PlayShootingAnimation() override {}
  void StopShootingAnimation() { PlayAnimation("Inactive"); }
  void OnExitActiveState() override;
  const SceneObject& PulseMount() override { return Object(); }
};

// In the dark, its flame lights the ground.
class Weapon_FlameThrower : public HeldWeapon {
 public:
  void Describe(Fields& fields) override;

 private:
  void Handle_Firing() override;
  void OnExitActiveState() override;
  const SceneObject& PulseMount() override { return *Random::Pick(firePositions); }
  void SpawnLightTwink();
  void HideLightTwink();

  Template lightPrefab;
  LightTwinkleInformation lightInformation;
  Ref<SceneObject> lightPosition;
  Ref<LightTwinkle> lightTwink;
};
