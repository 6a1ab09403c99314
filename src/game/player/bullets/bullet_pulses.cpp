/*
 * Deals the damage of weapons that are held against their target, with the animation or flame that
 * goes with it.
 */
#include "game/player/bullets/bullet_pulses.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/level/enemies/common_helper.h"

void BulletPulse::Update() {
  // Reads and clears the flag in one step, so arming twice before a frame still gives one pass.
  if (!std::exchange(isActive, false)) return;
  const auto hits = CommonHelper::GetHitsBoxCollider(*GetComponent<BoxCollider>(), Object(), layerMaskCollider);
  CommonHelper::DoDamageRaycastHits(hits, damage, {damageWeaponType, damageType});
}

void BulletChainSaw::Active() {
  BulletPulse::Active();
  PlayAnimation();
}

void BulletChainSaw::Play(std::string_view state) {
  if (const auto animator = GetComponent<Animator>()) animator->Play(state);
}

void BulletFlameThrower::Describe(Fields& fields) {
  BulletPulse::Describe(fields);
  fields.Required("flameParticle", flameParticle);
}

// Keeps the authored rate and puts the flame out until the first Active. Run again while the flame
// is out, it would store 0 as the original rate.
void BulletFlameThrower::InitFlameParticle() { originFlameEffectRate = std::exchange(flameParticle->rate, 0); }

void BulletFlameThrower::Active() {
  BulletPulse::Active();
  SetFlameEffectRate(originFlameEffectRate);
}

void BulletFlameThrower::SetFlameEffectRate(float amount) { flameParticle->rate = amount; }
