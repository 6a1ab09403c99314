/*
 * Throws a grenade and resolves its blast. Active passes the target to the mover on the same
 * object, and the mover's landing callback runs DoExplosive, which handles the hits, shows the
 * effect, plays the sound and gives the object back to the spawner. Subclasses replace one of
 * these steps, or run the whole blast and then add a burning area or a camera shake.
 */
#include "game/player/grenades/base_grenade.h"

#include "engine/animation/animator.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/feedback.h"
#include "game/player/grenades/grenade_movers.h"
#include "game/player/grenades/range_affect.h"

namespace {
constexpr float kKnockBack = 0.5f;
constexpr float kDrawnRadius = 2;
}  // namespace

void BaseGrenade::Describe(Fields& fields) {
  fields.Required("speed", speed);
  fields.Required("layerMaskCollider", layerMaskCollider);
  fields.Optional("title", title);
  fields.Optional("damage", damage);
  fields.Optional("radius", radius);
  fields.Optional("delay", delay);
  fields.Optional("affectDuration", affectDuration);
  fields.Optional("affectRate", affectRate);
  fields.Optional("displaySprites", displaySprites);
  fields.Optional("colliderOffset", colliderOffset);
  fields.Optional("damageWeaponType", damageWeaponType);
  fields.Optional("damageType", damageType);
  fields.Optional("expPrefab", expPrefab);
  fields.Optional("soundThrow", soundThrow);
  fields.Optional("soundEplosion", soundEplosion);
  fields.State("grenadeType", grenadeType);
}

void BaseGrenade::Active(Vec2 target) {
  const auto mover = GetComponent<AbstractGrenadeMover>();
  // The object must carry a mover, as it is used unchecked. Speed, target and callback are all set
  // before Move, which reads them to start the flight.
  mover->speed = speed;
  mover->toPosition = target;
  mover->OnCompleteMoving = {this, &BaseGrenade::DoExplosive};
  mover->Move();
  PlayThrowingAnimation();
  SoundManager::Instance()->PlaySound(soundThrow);
}

void BaseGrenade::PlayThrowingAnimation() {
  if (const auto animator = GetComponent<Animator>()) animator->Play("Throwing");
}

void BaseGrenade::SetAttributes(float newDamage, float newSpeed, float newRadius) {
  damage = newDamage;
  speed = newSpeed;
  radius = newRadius;
}

void BaseGrenade::DoExplosive(Vec2 landing) {
  // Only the search for hits is shifted by colliderOffset. The effect stays at the landing point
  // itself.
  HandleHits(Physics::OverlapCircle(landing + colliderOffset, radius, layerMaskCollider));
  SpawnExp(landing);
  PlaySoundExp();
  SpawnerManager::Instance()->Destroy(Object());
}

void BaseGrenade::HandleHits(const std::vector<Hit>& hits) {
  CommonHelper::DoDamageRaycastHits(hits, damage, {damageWeaponType, damageType});
  // The push is measured from the grenade's own position, so hits are handled before the object
  // goes back to the spawner.
  CommonHelper::DoKnockBackRaycastHits(hits, kKnockBack, Position());
}

// A radius of 3 shows the effect at 3 / 2 = 1.5 times the size of its template.
void BaseGrenade::SpawnExp(Vec2 landing) const { SpawnScaledEffect(expPrefab, landing, radius / kDrawnRadius); }

void BaseGrenade::PlaySoundExp() { SoundManager::Instance()->PlaySound(soundEplosion); }

void GrenadeFreeze::HandleHits(const std::vector<Hit>& hits) { CommonHelper::FreezeEnemys(hits, affectDuration); }

void GrenadeMolotov::Describe(Fields& fields) {
  BaseGrenade::Describe(fields);
  fields.Required("rangeAffectPrefab", rangeAffectPrefab);
  fields.Optional("speedDownPercent", speedDownPercent);
}

void GrenadeMolotov::DoExplosive(Vec2 landing) {
  // HandleHits is empty here, so this adds only the effect and the sound. It also gives the
  // grenade back, so the area below is placed from landing and not from Position().
  BaseGrenade::DoExplosive(landing);
  const auto area =
      SpawnerManager::Instance()->Instantiate(rangeAffectPrefab, landing)->GetComponent<RangeAffectMolotov>();
  area->Init({radius, damage, affectDuration, affectRate, colliderOffset, layerMaskCollider, damageWeaponType});
  // Not part of the shared settings, so it is set apart from Init. Both must come before
  // StartAffect, which starts the ticks.
  area->speedDownPercent = speedDownPercent;
  area->StartAffect();
}

void GrenadeMissileSupport::Describe(Fields& fields) {
  BaseGrenade::Describe(fields);
  fields.Optional("shakeCameraAmplitude", shakeCameraAmplitude);
  fields.Optional("shakeCameraDecay", shakeCameraDecay);
  fields.Optional("soundExplosion", soundExplosion);
}

void GrenadeMissileSupport::DoExplosive(Vec2 landing) {
  BaseGrenade::DoExplosive(landing);
  ShakeMainCamera(shakeCameraDecay, shakeCameraAmplitude);
}

void GrenadeMissileSupport::PlaySoundExp() {
  // Uses soundExplosion, a different field from the base's soundEplosion, which a missile
  // therefore does not play. All missiles share one channel.
  SoundManager::Instance()->PlayChannelSound(SoundChannel::Explosion_Missile, soundExplosion);
}
