#pragma once

#include "game/player/bullets/base_bullet.h"

class ParticleSystem;

// The standing box of a held weapon. Once armed, it damages all that is inside on its next frame and disarms.
class BulletPulse : public BaseBullet {
 public:
  // Its weapon has stopped. A pass that is armed still happens, as its round is spent.
  virtual void DeActive() = 0;

 private:
  void Update() override;
};

class BulletChainSaw : public BulletPulse {
 public:
  void Active() override;
  void DeActive() override { StopAnimation(); }

 private:
  void PlayAnimation() { Play("Shooting"); }
  void StopAnimation() { Play("Inactive"); }
  void Play(std::string_view state);
};

// Its flame burns from the first pulse until the weapon stops.
class BulletFlameThrower : public BulletPulse {
 public:
  void Describe(Fields& fields) override;

  void Active() override;
  void DeActive() override { SetFlameEffectRate(0); }
  void SetFlameEffectRate(float amount);

 private:
  void OnCreate() override { InitFlameParticle(); }
  void InitFlameParticle();

  Ref<ParticleSystem> flameParticle;
  float originFlameEffectRate = 0;
};
