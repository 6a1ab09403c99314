/*
 * Runs a boss's fight as a cycle of states. Entering a state starts a routine, and that routine
 * ends by switching to the next state: the walk to the start, then wandering, then an attack, then
 * wandering again. Damage taken while the stun window is open adds up and can break the cycle with
 * a stun, which leads back to the walk to the start. Derived bosses supply the attacks, through a
 * skill table or their own ChooseAttack.
 */
#include "game/bosses/base_boss.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/entity.h"

void BaseBoss::Describe(Fields& fields) {
  AbstractBoss::Describe(fields);
  const CycleNames names = Names();
  fields.Optional(names.attackInterval, attackInterval);
  fields.Optional(names.stunDamageRequire, stunDamageRequire);
  fields.Optional("stunDuration", stunDuration);
  fields.Optional("stunEffect", stunEffect);
  fields.State("IsActived", IsActived);
  fields.State("IsCanStun", IsCanStun);
}

void BaseBoss::Validate() {
  AbstractBoss::Validate();
  // Binding throws for a table that cannot be used, so a bad one is refused here and not in the
  // middle of a fight.
  BindSkills();
}

void BaseBoss::CacheData() {
  AbstractBoss::CacheData();
  BindSkills();
}

void BaseBoss::BindSkills() {
  bossPhase = GetComponent<BossPhase>();
  // The order matters: AddSkill needs bossPhase, and PrepareSkillInfos looks up the methods that
  // AddSkills has just added.
  AddSkills();
  if (bossPhase) bossPhase->PrepareSkillInfos();
}

void BaseBoss::InitStates() {
  AbstractBoss::InitStates();
  RegisterState(stateActiveNormal, &BaseBoss::OnEnterStateActiveNormal);
  RegisterState(stateMoving, &BaseBoss::OnEnterState_Moving);
  RegisterState(stateAttacking, &BaseBoss::OnEnterState_Attacking, nullptr, &BaseBoss::OnExitState_Attacking);
  RegisterState(stateStun, &BaseBoss::OnEnterState_Stun, nullptr, &BaseBoss::OnExitState_Stun);
  // Comes last because ActiveBoss may switch at once to a state registered above.
  if (!IsGone()) ActiveBoss();
}

void BaseBoss::ActiveBoss() {
  IsActived = true;
  SwitchState(stateActiveNormal);
}

void BaseBoss::TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) {
  AbstractBoss::TakeDamage(amount, damageInfomation);
  CheckStun(amount);
}

// Counts the hit as dealt, over one attack only. With the default 10000, hits of 6000 and 4000
// stun on the second, since reaching the bound is enough.
void BaseBoss::CheckStun(float amount) {
  if (!IsCanStun) return;
  totalDamageGain += amount;
  if (totalDamageGain >= stunDamageRequire) SwitchState(stateStun);
}

void BaseBoss::Freeze(float duration) {
  // By default a freeze ends in stateMoving, so one taken before activation would start the fight
  // early.
  if (IsActived) AbstractBoss::Freeze(duration);
}

Routine BaseBoss::MoveToStartPosition() {
  PlayMoveAnimation();
  co_await WalkTo(startPosition);
  SwitchState(stateMoving);
}

Routine BaseBoss::Wander() {
  MakeBossMoveRandom();
  co_await Seconds(attackInterval);
  SwitchState(stateAttacking);
}

Routine BaseBoss::Fight() {
  co_await ChooseAttack();
  // An attack may have switched the state itself, and that choice must stand.
  if (IsInState(stateAttacking)) SwitchState(stateMoving);
}

// Cleans up here because an attack cut short never reaches its own last steps. Damage short of a
// stun is forgotten, not carried into the next attack.
void BaseBoss::OnExitState_Attacking() {
  IsCanStun = false;
  totalDamageGain = 0;
  bossMover->SetMovingPercent(1);
  StopLoop();
}

void BaseBoss::OnEnterState_Stun() {
  // Has to precede StartRoutine, or it would stop Stunned as well.
  StopAllRoutines();
  StartRoutine(Stunned());
}

Routine BaseBoss::Stunned() {
  ShowStunEffect(true);
  PlayStunAnimation();
  bossMover->StopMoving(false);
  co_await Seconds(stunDuration);
  SwitchState(stateActiveNormal);
}

void BaseBoss::ShowStunEffect(bool show) {
  if (stunEffect) stunEffect->SetActive(show);
}

void BaseBoss::MakeBossMoveRandom() {
  PlayMoveAnimation();
  if (bossMover->IsPause()) return bossMover->ResumeMoving();
  Random::Shuffle(normalMovePath);
  // Passing itself as the callback makes the laps endless, with a new shuffle before each.
  MakeBossMove(normalMovePath, {this, &BaseBoss::MakeBossMoveRandom});
}

void BaseBoss::MakeBossShootingMoveRandom(std::vector<Vec2> path) {
  Random::Shuffle(path);
  // The lambda holds its own copy of the path, since it runs after this call's parameter is gone.
  MakeBossMove(path, {this, [this, path] { MakeBossShootingMoveRandom(path); }});
}

// The strolls do not leave stateAttacking, so a stun window opened by one attack stays open
// through the rest of the series.
Routine BaseBoss::Series(int count, AttackMethod attack, float pause) {
  for (int i = 0; i < count; ++i) {
    co_await attack();
    MakeBossMoveRandom();
    co_await Seconds(pause);
  }
}

// Takes both by value, so they live in this routine's frame while it waits on them.
Routine BaseBoss::InTurn(Routine first, Routine second) {
  co_await std::move(first);
  co_await std::move(second);
}

Ref<DamageableEntity> BaseBoss::Load(const Shot& shot, Vec2 origin, float rotation) const {
  const auto projectile =
      SpawnerManager::Instance()->Instantiate(shot.prefab, origin, rotation)->GetComponent<DamageableEntity>();
  projectile->maxHealth = shot.health;
  projectile->speed = shot.speed;
  projectile->damage = shot.damage;
  projectile->shieldPenetration = shieldPenetration;
  return projectile;
}

void BaseBoss::CreateThrowProjectile(const Shot& shot, const SceneObject& origin) const {
  Load(shot, origin.Position())->StartMoving();
}
