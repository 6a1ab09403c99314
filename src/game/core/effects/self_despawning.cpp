/*
 * Returns effects to the pool after a fixed time, a clip's length or the death of their particles,
 * using routines started on enabling.
 */
#include "game/core/effects/self_despawning.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/core/pool/spawner_manager.h"

void SelfDespawning::Hide() { SpawnerManager::Instance()->Destroy(Object()); }

Routine SelfDespawning::HideAfter(float seconds) {
  co_await Seconds(seconds);
  Hide();
}

Routine AutoDestructParticle::CheckIfAlive() {
  const auto particle = GetComponent<ParticleSystem>();
  if (!particle) co_return;
  do {
    co_await Seconds(0.5f);
  } while (particle->IsAlive());
  Hide();
}

void AutoDisableAnimator::OnEnable() {
  const auto animator = GetComponent<ClipPlayer>();
  const bool hasClip = animator && animator->Clips() && !animator->Clips()->clips.empty();
  // Without a clip the wait is 0, so the effect is returned almost at once and does not stay for
  // good.
  StartRoutine(HideAfter(hasClip ? animator->Clips()->clips.front().Duration() : 0));
}
