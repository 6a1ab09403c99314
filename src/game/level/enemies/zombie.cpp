/*
 * Runs the zombies' life from fade-in through walking to attack and death sound, on top of the
 * states of BaseEnemy. The mover's events call StartAttacking, which switches the state, and
 * entering that state triggers the animation and the attack. The special kinds hook in there: the
 * bomber explodes instead, the iron man runs his own attack loop, and Dracula changes form. Init
 * puts the iron man's lasers and Dracula's form back to their starting condition.
 */
#include "game/level/enemies/zombie.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/player_controller.h"

namespace {

constexpr float kLaserChargeSeconds = 1;
constexpr float kAwakenedIceSize = 1.5f;

}  // namespace

void Zombie::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  fields.Optional("fadeInDuration", fadeInDuration);
  fields.Optional("soundVoice", soundVoice);
  fields.Optional("soundAttack", soundAttack);
  fields.Optional("soundDeath", soundDeath);
  fields.Optional("soundBurnt", soundBurnt);
}

void Zombie::ActiveEnemy() {
  BaseEnemy::ActiveEnemy();
  Object().tint.a = 0;
  fadeIn = Tween::Opacity(Object(), 1, fadeInDuration);
  // So that a crowd does not march in step.
  if (animator && !animator->State().empty()) animator->Restart(animator->State(), Random::Looks().Value());
  StartRoutine(Groan());
}

void Zombie::OnDisable() {
  BaseEnemy::OnDisable();
  // Left running, the tween would go on changing the opacity of an object that is out of play.
  fadeIn.Kill();
}

Routine Zombie::Groan() {
  co_await Seconds(Random::Looks().Range(0.1f, 1.f));
  for (;;) {
    // A groan that falls due in another state or in ice is skipped, not delayed; the next chance
    // comes 5 to 11 seconds later.
    if (IsInState(activeState) && !IsFreezing()) PlayCrowdSound(soundVoice);
    co_await Seconds(Random::Looks().Range(5.f, 11.f));
  }
}

void Zombie::Reverse(float duration) {
  if (IsGone()) return;
  BaseEnemy::Reverse(duration);
  BreakIce();
  SetActiveAnimation(true);
  if (animator) PlayWalk();
}

void Zombie::AddEvents() {
  if (!enemyMover) return;
  enemyMover->OnMovingCompleted.Add(this, &Zombie::StartAttacking);
  enemyMover->OnMovingKilled.Add(this, &Zombie::StartAttacking);
}

void Zombie::StartAttacking() {
  // A late event from the mover must not pull a zombie that is gone or inactive into the attack.
  if (!IsGone() && !IsInState(inactiveState)) SwitchState(attackingState);
}

void Zombie::OnEnterAttackingState() {
  if (animator) animator->SetTrigger(AttackTrigger());
  BaseEnemy::OnEnterAttackingState();
}

void Zombie::Strike() {
  PlayCrowdSound(soundAttack);
  BaseEnemy::Strike();
}

void Zombie::PlaySoundDead() {
  // Burnt sounds need both a death by Flame and a list that is not empty. A flame death without
  // them falls back to soundDeath, and the base sound plays if that is empty too.
  const bool isBurnt = deadByDamageType == DamagedByType::Flame && !soundBurnt.empty();
  if (!isBurnt && soundDeath.empty()) return BaseEnemy::PlaySoundDead();
  SoundManager::Instance()->PlayRandomSound(SoundChannel::ZombieDead, isBurnt ? soundBurnt : soundDeath);
}

void ZombieBomber::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Required("explosionPrefab", explosionPrefab);
  fields.Optional("soundEplosion", soundEplosion);
}

// The effect is placed before Release, while the position is still this zombie's own. The base
// Strike is called directly, which leaves out the attack sound of Zombie::Strike.
void ZombieBomber::DoSucideExplosion() {
  CreateExplosionEffect();
  BaseEnemy::Strike();
  Release();
  TriggerEventEnemyDead();
}

void ZombieBomber::CreateExplosionEffect() {
  SpawnerManager::Instance()->Instantiate(explosionPrefab, Position());
  SoundManager::Instance()->PlayChannelSound(SoundChannel::Explosion_Bomber, soundEplosion);
}

void ZombieIronMan::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Optional("lasers", lasers);
  fields.Optional("decreaseDamageAmountPercent", decreaseDamageAmountPercent);
  fields.Optional("increaseDamageAmountPercent", increaseDamageAmountPercent);
  fields.Optional("soundLaser", soundLaser);
  fields.Method("SetActiveLaserLeft", &ZombieIronMan::SetActiveLaserLeft);
  fields.Method("SetActiveLaserRight", &ZombieIronMan::SetActiveLaserRight);
  fields.Method("DisableAllLasers", &ZombieIronMan::DisableAllLasers);
}

void ZombieIronMan::Init() {
  Zombie::Init();
  DisableAllLasers();
}

void ZombieIronMan::TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) {
  const bool isTurned = damageInfomation.damageByType == DamagedByType::Normal;
  // With the default factors, 100 points of Normal damage count as 50, and 100 of another type as
  // 150.
  Zombie::TakeDamage(amount * (isTurned ? decreaseDamageAmountPercent : increaseDamageAmountPercent), damageInfomation);
}

// The damage comes from this loop and not from the beams, which are only switched by the
// animation's events. The first hit lands after the charge, and the next ones follow every
// attackRate seconds while the state lasts.
Routine ZombieIronMan::Attack() {
  PlayCrowdSound(soundAttack);
  co_await Seconds(kLaserChargeSeconds);
  while (IsInState(attackingState)) {
    if (const auto player = ScenePlayer()) {
      player->Hurt(realDamage, shieldPenetration);
      player->CreateBloodExp();
    }
    co_await Seconds(attackRate);
  }
}

void ZombieIronMan::SetActiveLaser(std::size_t index, bool isOn) {
  if (index >= lasers.size()) return;
  // The clip plays on after a Stop.
  isOn = isOn && IsInState(attackingState);
  SceneObject& beam = *lasers[index];
  beam.SetActive(isOn);
  if (!isOn) return;
  PlayCrowdSound(soundLaser);

  // The beam is drawn hanging down from its muzzle, and is stretched to reach the player.
  const auto player = ScenePlayer();
  const auto sprite = beam.GetComponent<Renderer>();
  if (!player || !sprite) return;
  // The length has to be measured on an unstretched beam that hangs straight down, so what the
  // last shot left is undone first.
  beam.SetRotation(0);
  beam.SetLocalScale(1);
  const float length = beam.Position().y - sprite->Bounds().min.y;
  const Vec2 reach = player->Position() - beam.Position();
  // A beam 2 units long with the player 6 units away gets a scale of 3.
  beam.SetLocalScale({1, glm::length(reach) / length});
  // A player straight below lies at -90 degrees, which gives 0, the way the beam is drawn.
  beam.SetRotation(AngleOf(reach) + 90);
}

void ZombieIronMan::DisableAllLasers() {
  for (const auto& laser : lasers) laser->SetActive(false);
}

void ZombieDracula::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Required("healthAwake", healthAwake);
  fields.Required("effectExplosionAwake", effectExplosionAwake);
  fields.Required("colliderNormal", colliderNormal);
  fields.Required("colliderAwaken", colliderAwaken);
  fields.Required("deathExpAwake", deathExpAwake);
  fields.Required("freezeIceAwake", freezeIceAwake);
  fields.Optional("soundAwaken", soundAwaken);
  fields.State("IsAwaken", IsAwaken);
}

void ZombieDracula::Init() {
  Zombie::Init();
  EnableColliderTakeDamage(colliderNormal);
  IsAwaken = false;
}

void ZombieDracula::OnEnterAttackingState() {
  Zombie::OnEnterAttackingState();
  // The exchange lets the change happen once per life, however often the state is entered; Init
  // clears the flag.
  if (IsGone() || std::exchange(IsAwaken, true)) return;
  SpawnEffectExplosionAwake();
  EnableColliderTakeDamage(colliderAwaken);
  SetNewHealth(healthAwake);
}

void ZombieDracula::EnableColliderTakeDamage(Ref<BoxCollider> collider) {
  // Exactly one form can be hit at a time: whatever is not colliderNormal selects the awakened
  // one.
  colliderNormal->Object().SetActive(collider == colliderNormal);
  colliderAwaken->Object().SetActive(collider != colliderNormal);
}

void ZombieDracula::SpawnEffectExplosionAwake() {
  SpawnerManager::Instance()->Instantiate(effectExplosionAwake, Position());
  PlayCrowdSound(soundAwaken);
}

// The beast has no walk, and never changes back.
void ZombieDracula::PlayWalk() {
  if (!IsAwaken) Zombie::PlayWalk();
}

void ZombieDracula::SpawnFreezeIce() {
  IsAwaken ? PlaceIce(freezeIceAwake, kAwakenedIceSize, GetSortingOrder()) : Zombie::SpawnFreezeIce();
}

Template ZombieDracula::GetDeadExpPrefab(DamagedByType damagedByType) const {
  return IsAwaken ? deathExpAwake : Zombie::GetDeadExpPrefab(damagedByType);
}
