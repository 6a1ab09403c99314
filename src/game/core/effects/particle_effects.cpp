/*
 * Controls particle systems through their lives: setting up and starting, lighting, detaching from
 * a parent, and going away. Pooled effects go back through SpawnerManager, while
 * AutoDetachParticle destroys its object. What a use changes, such as the emission rate, is
 * restored when the object is enabled again.
 */
#include "game/core/effects/particle_effects.h"

#include "engine/render/particle_system.h"
#include "game/core/pool/spawner_manager.h"

ParticleSystem& ParticleExtension::Particle() const { return *GetComponent<ParticleSystem>(); }

void ParticleExtension::SetActiveParticle(bool enable) { enable ? Particle().Play() : Particle().Stop(); }
void ParticleExtension::SetParticleDuration(float amount) { Particle().duration = amount; }
void ParticleExtension::SetParticleStartLifeTime(float amount) { Particle().lifetime = Vec2(amount); }
void ParticleExtension::SetParticleShapeRadius(float amount) { Particle().radius = amount; }
void ParticleExtension::StartAutoHide() { StartRoutine(AutoHide()); }
void ParticleExtension::Hide() { SpawnerManager::Instance()->Destroy(Object()); }

Routine ParticleExtension::AutoHide() {
  // The check comes only every quarter of a second, so the object may stay up to that long after
  // its last particle.
  do {
    co_await Seconds(0.25f);
  } while (Particle().IsAlive());
  Hide();
}

void ParticleLightExtension::SetActiveParticle(bool enable) {
  ParticleExtension::SetActiveParticle(enable);
  if (!enable) return;
  // The radius is read at this moment, so SetParticleShapeRadius has to be called before the
  // effect is activated.
  light.lightInformation.size = Particle().radius;
  light.Spawn(Position());
}

void AutoDetachParticle::Describe(Fields& fields) {
  fields.Optional("delayDetach", delayDetach);
  fields.Method("DetachParticle", &AutoDetachParticle::DetachParticle);
}

void AutoDetachParticle::OnStart() {
  cacheScale = Object().LocalScale();
  // Both delays count from here, so the detaching shows only if delayDetach is shorter than the
  // duration.
  Object().Destroy(GetComponent<ParticleSystem>()->duration);
  CallLater("DetachParticle", delayDetach);
}

void AutoDetachParticle::DetachParticle() {
  Object().SetParent({});
  // Without a parent the local scale is the world scale, so the object takes the size it had
  // locally under its parent.
  Object().SetLocalScale(cacheScale);
}

void ParticleDetacher::Describe(Fields& fields) {
  fields.Method("Dettach", &ParticleDetacher::Dettach);
  fields.Method("Remove", &ParticleDetacher::Remove);
}

void ParticleDetacher::OnCreate() { originParticleRate = GetComponent<ParticleSystem>()->rate; }
// Dettach leaves the rate at 0, and without this a reused trail would emit nothing.
void ParticleDetacher::OnEnable() { GetComponent<ParticleSystem>()->rate = originParticleRate; }
void ParticleDetacher::Remove() { SpawnerManager::Instance()->Destroy(Object()); }

void ParticleDetacher::Dettach(float destroyTime) {
  // No new particles are born, but those already out have `destroyTime` seconds to fade away.
  GetComponent<ParticleSystem>()->rate = 0;
  Object().SetParent({});
  CallLater("Remove", destroyTime);
}

void SmokeEmiter::Describe(Fields& fields) { fields.Optional("smokeTemplate", smokeTemplate); }

void SmokeEmiter::Emit(const Template& smoke) {
  const Template& puff = smoke ? smoke : smokeTemplate;
  if (!puff || (particleSmoke && particleSmoke->IsAlive())) return;
  particleSmoke = SpawnerManager::Instance()->Instantiate(puff, Position())->GetComponent<ParticleSystem>();
}
