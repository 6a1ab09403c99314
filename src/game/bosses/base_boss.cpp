#include "game/bosses/base_boss.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/entity.h"

void BaseBoss::Describe(Fields& fields) {
  AbstractBoss::Describe(fields);
  fields.Optional("attackInterval", attackInterval);
  fields.Optional("stunDamageRequire", stunDamageRequire);
  fields.Optional("stunDuration", stunDuration);
  fields.Optional("stunEffect", stunEffect);
  fields.State("IsActived", IsActived);
  fields.State("IsCanStun", IsCanStun);
}

void BaseBoss::Validate() {
  AbstractBoss::Validate();
  BindSkills();
}

void BaseBoss::CacheData() {
  AbstractBoss::CacheData();
  BindSkills();
}

void BaseBoss::BindSkills() {
  bossPhase = GetComponent<BossPhase>();
  AddSkills();
  if (bossPhase) bossPhase->PrepareSkillInfos();
}

void BaseBoss::InitStates() {
  AbstractBoss::InitStates();
  RegisterState(stateActiveNormal, [this] { StartRoutine(MoveToStartPosition()); });
  RegisterState(stateMoving, [this] { StartRoutine(Wander()); });
  RegisterState(stateAttacking, [this] { StartRoutine(Fight()); }, nullptr, &BaseBoss::OnExitState_Attacking);
  const auto stun = [this] {
    StopAllRoutines();
    StartRoutine(Stunned());
  };
  RegisterState(stateStun, stun, nullptr, [this] { ShowStunEffect(false); });
  if (!IsGone()) ActiveBoss();
}

void BaseBoss::ActiveBoss() {
  IsActived = true;
  SwitchState(stateActiveNormal);
}

void BaseBoss::TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) {
  AbstractBoss::TakeDamage(amount, damageInfomation);
  if (!IsCanStun) return;
  totalDamageGain += amount;
  if (totalDamageGain >= stunDamageRequire) SwitchState(stateStun);
}

void BaseBoss::Freeze(float duration) {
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
  if (IsInState(stateAttacking)) SwitchState(stateMoving);
}

void BaseBoss::OnExitState_Attacking() {
  IsCanStun = false;
  totalDamageGain = 0;
  bossMover->SetMovingPercent(1);
  StopLoop();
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
  Walk(normalMovePath, {this, &BaseBoss::MakeBossMoveRandom});
}

void BaseBoss::MakeBossShootingMoveRandom(std::vector<Vec2> path) {
  Random::Shuffle(path);
  Walk(path, {this, [this, path] { MakeBossShootingMoveRandom(path); }});
}

Routine BaseBoss::Series(int count, AttackMethod attack, float pause) {
  for (int i = 0; i < count; ++i) {
    co_await attack();
    MakeBossMoveRandom();
    co_await Seconds(pause);
  }
}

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
