#pragma once

#include "engine/prelude.h"
#include "game/core/effects/effect_light.h"

// Effects that give themselves back to the pool. Each starts its timer when it is enabled, which is every time it is
// spawned, and drops it when it is returned early.
class SelfDespawning : public Component {
 public:
  void Hide();

 protected:
  Routine HideAfter(float seconds);
};

// After `delay` seconds.
class AutoDestroy : public SelfDespawning {
 public:
  void Describe(Fields& fields) override { fields.Optional("delay", delay); }

  float delay = 0.5f;

 private:
  void OnEnable() override { StartRoutine(HideAfter(delay)); }
};

// After `lifeTime` seconds.
class AutoRespawnByPool : public SelfDespawning {
 public:
  void Describe(Fields& fields) override { fields.Optional("lifeTime", lifeTime); }

  float lifeTime = 0;

 private:
  void OnEnable() override { StartRoutine(HideAfter(lifeTime)); }
};

// Once the last particle of its system, and of those below it, has died.
class AutoDestructParticle : public SelfDespawning {
 protected:
  void OnEnable() override { StartRoutine(CheckIfAlive()); }

 private:
  Routine CheckIfAlive();
};

// After the length of its animator's first clip.
class AutoDisableAnimator : public SelfDespawning {
 protected:
  void OnEnable() override;
};

// Adds a light to an effect, a moment after it appears: whoever spawned it has placed it by then.
template <class Effect, int kDelayMilliseconds>
class WithLight : public Effect {
 public:
  void Describe(Fields& fields) override { light.DescribeIn(fields); }

 private:
  void OnEnable() override {
    Effect::OnEnable();
    this->StartRoutine(LightUp());
  }
  void OnDisable() override { light.Hide(); }
  Routine LightUp() {
    co_await Seconds(kDelayMilliseconds / 1000.f);
    light.Spawn(this->Position());
  }

  EffectLight light;
};

class AutoDestructParticleWithLight : public WithLight<AutoDestructParticle, 50> {};
class AutoDisableAnimatorWithLight : public WithLight<AutoDisableAnimator, 100> {};
