#pragma once

#include "engine/prelude.h"
#include "game/core/effects/effect_light.h"

class ParticleSystem;

// A particle effect that code sets up and starts, such as the ground effect of a grenade.
class ParticleExtension : public Component {
 public:
  virtual void SetActiveParticle(bool enable);
  void SetParticleDuration(float amount);
  void SetParticleStartLifeTime(float amount);
  void SetParticleShapeRadius(float amount);
  // Hides it once its last particle has died.
  void StartAutoHide();
  // Gives it back to the pool.
  virtual void Hide();

 protected:
  ParticleSystem& Particle() const;

 private:
  Routine AutoHide();
};

// The same, with a light of its own radius in the dark.
class ParticleLightExtension : public ParticleExtension {
 public:
  void Describe(Fields& fields) override { light.DescribeIn(fields); }
  void SetActiveParticle(bool enable) override;

 private:
  void OnDisable() override { light.Hide(); }

  EffectLight light;
};

// Leaves its parent after a delay, and is destroyed when its particle system's duration is over.
class AutoDetachParticle : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void DetachParticle();

  float delayDetach = 0;
  Vec2 cacheScale{1, 1};
};

// Lets a trail stay behind and die out when what carries it goes.
class ParticleDetacher : public Component {
 public:
  void Describe(Fields& fields) override;
  void Dettach(float destroyTime);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }
  void Remove();

  float originParticleRate = 0;
};

// Puffs smoke where it stands, one puff at a time.
class SmokeEmiter : public Component {
 public:
  void Describe(Fields& fields) override;
  // `smoke`, when given, is puffed in place of its own.
  void Emit(const Template& smoke = {});

 private:
  Template smokeTemplate;
  Ref<ParticleSystem> particleSmoke;
};
