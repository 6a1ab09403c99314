/*
 * Plays the flames of the bosses' missiles and of the laser burn, and settles when a missile
 * begins to home. Ignite lights the flame and hangs smoke on the missile, and OnDisable lets go of
 * that smoke. One kind ignites and homes at once, while another first flies along a turning
 * heading.
 */
#include "game/bosses/missiles.h"

#include "engine/animation/skeleton.h"
#include "engine/render/particle_system.h"
#include "game/core/effects/following.h"
#include "game/core/pool/spawner_manager.h"

void StartThenLoop::DescribeIn(Fields& fields) {
  fields.Required("animationStart", animationStart);
  fields.Required("animationLoop", animationLoop);
}

void StartThenLoop::PlayOn(Skeleton& skeleton) const {
  skeleton.SetAnimation(0, animationStart, false);
  // Queued on the same track, so it takes over when the first clip ends.
  skeleton.AddAnimation(0, animationLoop, true);
}

void BossHomingMissile::Describe(Fields& fields) {
  ProjectileMissileFlyToTarget::Describe(fields);
  flame.DescribeIn(fields);
  fields.Optional("trailEffect", trailEffect);
  fields.Required("trailPosition", trailPosition);
}

void BossHomingMissile::Ignite() {
  flame.PlayOn(*GetComponent<Skeleton>());
  // The flame is already lit by now, so a missile without a trail still burns.
  if (!trailEffect) return Log::Error("Trail Effect Prefab is null");
  const auto smoke = SpawnerManager::Instance()->Instantiate(trailEffect, trailPosition->Position());
  smoke->GetComponent<AttachComponent>()->StartAttach(trailPosition);
  trail = smoke->GetComponent<ParticleSystem>();
}

void BossHomingMissile::OnDisable() {
  ProjectileMissileFlyToTarget::OnDisable();
  // Emptying the field as it is read keeps a later disable from stopping the same smoke again.
  if (const auto left = std::exchange(trail, {})) left->Stop();
}

void BossIronManMissileSmall::StartMoving() {
  Ignite();
  BossHomingMissile::StartMoving();
}

void BossDrAlienMissile::Describe(Fields& fields) {
  BossHomingMissile::Describe(fields);
  fields.Optional("delayLookAtTarget", delayLookAtTarget);
}

void BossDrAlienMissile::StartMoving() {
  Ignite();
  StartRoutine(VeerThenHome());
}

Routine BossDrAlienMissile::VeerThenHome() {
  veer = Tween::Rotate(Object(), angleRotate, 1.5f);
  for (const double end = Time::Now() + delayLookAtTarget; !Time::HasReached(end);) {
    // The heading is read anew each frame, so the path bends as the tween turns the missile.
    Object().Translate(Object().Up() * speed * Time::Delta());
    co_await NextFrame();
  }
  MissileFlyToTarget();
}

void BossDrAlienMissile::OnDisable() {
  BossHomingMissile::OnDisable();
  veer.Kill();
}

void BossIronManMissileBig::Describe(Fields& fields) {
  ProjectileStraightToTarget::Describe(fields);
  flame.DescribeIn(fields);
}

void BossIronManMissileBig::StartMoving() {
  ProjectileStraightToTarget::StartMoving();
  // Each start replays the opening clip, for the climb and again for the dive.
  flame.PlayOn(*GetComponent<Skeleton>());
}

void BossIronManLaserEffect::Describe(Fields& fields) {
  fields.Required("laserAnimation", laserAnimation);
  flare.DescribeIn(fields);
}

Routine BossIronManLaserEffect::FlareUp() {
  co_await Seconds(0.25f);
  flare.PlayOn(*laserAnimation);
}
