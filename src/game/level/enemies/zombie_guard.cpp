/*
 * Puts a shield in front of the zombie's health and lets a stun and a freeze overlap. TakeDamage
 * drains the shield, and its loss starts a routine that stuns the guard and then makes him faster.
 * Freezing is left to the FreezeEnemyComponent, which reports back through two delegates. Both
 * interruptions pause the mover and stop the attack without leaving the state, and both end in
 * Recover.
 */
#include "game/level/enemies/zombie_guard.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/freeze.h"

void ZombieGuard::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Required("shieldHeath", shieldHeath);
  fields.Required("fastMovingRate", fastMovingRate);
  fields.Optional("durationLostSheildStun", durationLostSheildStun);
  fields.Required("sheildTouchEffect", sheildTouchEffect);
  fields.Required("sheildTouchEffectPosition", sheildTouchEffectPosition);
  fields.Required("effectBrokenShieldPrefab", effectBrokenShieldPrefab);
  fields.Optional("soundShieldHit", soundShieldHit);
  fields.Optional("soundShieldBreak", soundShieldBreak);
  fields.Optional("soundStunned", soundStunned);
  fields.State("shieldLeft", shieldLeft);
  fields.State("isLostShield", isLostShield);
  fields.Method("StopAttack", &ZombieGuard::StopAttack);
}

void ZombieGuard::CacheData() {
  Zombie::CacheData();
  CacheFreezeComponent();
}

void ZombieGuard::CacheFreezeComponent() {
  freezeComponent = GetComponent<FreezeEnemyComponent>();
  // The component must be on the same object, and Freeze and IsFreezing rely on it from here on.
  freezeComponent->Init(*this);
  freezeComponent->OnFreezeStart = {this, &ZombieGuard::OnFreezeStart};
  freezeComponent->OnFreezeEnd = {this, &ZombieGuard::Recover};
}

void ZombieGuard::Init() {
  Zombie::Init();
  shieldLeft = shieldHeath;
  isLostShield = isStunned = false;
}

void ZombieGuard::TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) {
  if (isLostShield || IsGone()) return Zombie::TakeDamage(amount, damageInfomation);
  // Damage beyond the shield is not carried over: with 10 left, a hit of 25 leaves shieldLeft at
  // -15 and the health as it was.
  shieldLeft -= amount;
  SpawnEffectTouchSheild();
  if (shieldLeft <= 0) StartRoutine(DoLostSheildAffects());
  SlowDown();
}

void ZombieGuard::SpawnEffectTouchSheild() {
  SpawnerManager::Instance()->Instantiate(sheildTouchEffect, sheildTouchEffectPosition->Position());
  PlayCrowdSound(soundShieldHit);
}

void ZombieGuard::SpawnEffectLostSheild() {
  SpawnerManager::Instance()->Instantiate(effectBrokenShieldPrefab, sheildTouchEffectPosition->Position());
  PlayCrowdSound(soundShieldBreak);
}

Routine ZombieGuard::DoLostSheildAffects() {
  isLostShield = isStunned = true;
  SpawnEffectLostSheild();
  PlayCrowdSound(soundStunned);
  StopAttack();
  enemyMover->PauseMoving();
  // The stun has to be seen even in ice, where the animator was switched off.
  SetActiveAnimation(true);
  animator->SetTrigger("IsLostShield");
  co_await Seconds(durationLostSheildStun);
  OnLostSheildAffectDone();
}

void ZombieGuard::OnLostSheildAffectDone() {
  isStunned = false;
  if (IsInState(activeState)) enemyMover->SetMovingPercent(fastMovingRate);
  // The freeze can outlast the stun, so the animation that was turned on for the stun is halted
  // again.
  if (IsFreezing()) SetActiveAnimation(false);
  Recover();
}

void ZombieGuard::Freeze(float duration) {
  if (!IsGone()) freezeComponent->DoFreeze(duration);
}

bool ZombieGuard::IsFreezing() const { return freezeComponent->IsFreezing(); }

void ZombieGuard::OnFreezeStart() {
  enemyMover->PauseMoving();
  StopAttack();
  SetActiveAnimation(false);
}

// Whichever of the two ends first finds the other still on and returns early, which leaves the
// restart to the later one.
void ZombieGuard::Recover() {
  if (IsFreezing()) return;
  SetActiveAnimation(true);
  if (isStunned) return;
  enemyMover->ResumeMoving();
  // The state never changed, so the attack that StopAttack ended has to be started again by hand.
  if (IsInState(attackingState)) OnEnterAttackingState();
}

void ZombieGuard::PlayWalk() {
  Zombie::PlayWalk();
  if (isLostShield) animator->Restart("run");
}

void ZombieGuard::Remove() {
  freezeComponent->BrokenIce();
  Zombie::Remove();
}

void ZombieGuard::SwitchToDeath() {
  freezeComponent->BrokenIce();
  Zombie::SwitchToDeath();
}
