/*
 * Runs the timed visuals of deaths and healing. The two death effects start a routine each time
 * they are enabled, and both wait for the length that PlayOnce reports before going on. The
 * healing circle has no routine: its tint is faded between its original colour and transparent.
 */
#include "game/level/enemies/effects.h"

#include "game/core/pool/spawner_manager.h"

namespace {

constexpr float kHealAreaFadeSeconds = 2;

// Starts the object's animation and gives its length.
float PlayOnce(const Component& effect) {
  const auto animator = effect.GetComponent<Animator>();
  animator->SetEnabled(true);
  animator->Reset();
  return animator->StateLength();
}

}  // namespace

Routine EffectExpZombieDie::DeactiveExp() {
  // The last use faded the object to 0, so a reused one would otherwise be invisible.
  Object().tint.a = 1;
  co_await Seconds(PlayOnce(*this));
  GetComponent<Animator>()->SetEnabled(false);
  fade = Tween::Opacity(Object(), 0, fadeOutDuration);
  co_await Seconds(fadeOutDuration);
  SpawnerManager::Instance()->Destroy(Object());
}

void EffectExpZombieBossDie::SetActiveParticleEffects(bool enable) {
  for (const auto& effect : otherParticleEffects) effect->SetActive(enable);
}

Routine EffectExpZombieBossDie::ActiveOtherParticles() {
  SetActiveParticleEffects(false);
  co_await Seconds(PlayOnce(*this));
  SetActiveParticleEffects(true);
}

void EffectHealArea::OnCreate() {
  sprite = GetComponent<Renderer>();
  // Saved before the alpha is cleared, because Enable() fades back to this colour.
  originColor = sprite->color;
  sprite->color.a = 0;
}

void EffectHealArea::OnStart() {
  // If Enable() came before the start, its fade is already running and must not be cut off.
  if (!fade.IsActive()) Hide();
}

void EffectHealArea::Hide() {
  fade.Kill();
  if (sprite) sprite->color.a = 0;
  Object().SetActive(false);
}

void EffectHealArea::FadeTo(Color color) {
  fade.Kill();
  fade = Tween::Tint(sprite, color, kHealAreaFadeSeconds);
}
