#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

// What is left of a zombie: plays its death once, lies there fading, and goes back to the pool.
class EffectExpZombieDie : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("fadeOutDuration", fadeOutDuration); }

 private:
  void OnEnable() override { StartRoutine(DeactiveExp()); }
  void OnDisable() override { fade.Kill(); }
  Routine DeactiveExp();

  float fadeOutDuration = 1.5f;
  Tween fade;
};

// A larger death, which lights further effects once its animation is over. It stays until someone removes it.
class EffectExpZombieBossDie : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("otherParticleEffects", otherParticleEffects); }
  void SetActiveParticleEffects(bool enable);

 private:
  void OnEnable() override { StartRoutine(ActiveOtherParticles()); }
  Routine ActiveOtherParticles();

  std::vector<Ref<SceneObject>> otherParticleEffects;
};

// The healer's circle on the ground. It starts hidden.
class EffectHealArea : public Component {
 public:
  void Enable() { FadeTo(originColor); }
  void Disable() { FadeTo(originColor.WithAlpha(0)); }
  // At once, and deactivates its object.
  void Hide();

 private:
  void OnCreate() override;
  void OnStart() override;
  void FadeTo(Color color);

  Ref<Renderer> sprite;
  Color originColor;
  Tween fade;
};
