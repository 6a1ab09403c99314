/*
 * Holds the three-slash attack and the two fighters that share it. The boss runs its own cycle of
 * states: it walks to its start, idles along random paths for attackRate seconds, attacks with
 * slashes or laser, and retires to the start again. Its spawner gives it the places for all this.
 * The ally takes its cycle from BaseBoss and supplies only a move animation and one attack.
 */
#include "game/bosses/blood_devil.h"

void Slashes::DescribeIn(Fields& fields) {
  fields.Optional("damageNormal", damageNormal);
  fields.Optional("shakeCameraAmplitude", jolt.amplitude);
  fields.Optional("shakeCameraDecay", jolt.decay);
  fields.Optional("soundSlash", soundSlash);
}

Routine Slashes::Perform(const AbstractBoss& boss) const {
  for (int slash = 0; slash < 3; ++slash) {
    boss.animator->SetTrigger("AttackNormal");
    co_await Seconds(0.4f);
    boss.HurtPlayer(damageNormal, jolt);
    boss.PlaySound(soundSlash);
    co_await Seconds(0.5f);
  }
}

void Boss01BloodDevil::Describe(Fields& fields) {
  AbstractBoss::Describe(fields);
  slashes.DescribeIn(fields);
  fields.Optional("damageLaser", damageLaser);
  fields.Optional("soundDeath", soundDeath);
  fields.Optional("soundLaserLoop", soundLaserLoop);
}

void Boss01BloodDevil::InitStates() {
  AbstractBoss::InitStates();
  RegisterState(stateStartAppear, [this] { StartRoutine(Retire()); });
  RegisterState(stateAttackNormal, [this] { StartRoutine(AttackNormal()); });
  // The loop is stopped on leaving the state, not in AttackLaser, because a freeze or death can
  // end the burn halfway.
  RegisterState(stateAttackLaser, [this] { StartRoutine(AttackLaser()); }, nullptr, [this] { StopLoop(); });
  RegisterState(stateIdle, [this] { StartRoutine(Idle()); });
  RegisterState(stateRetire, [this] { StartRoutine(Retire()); });
  if (IsInState(activeState)) ActiveBoss();
}

Routine Boss01BloodDevil::Retire() {
  co_await WalkTo(positionStart);
  SwitchState(stateIdle);
}

Routine Boss01BloodDevil::Idle() {
  StartIdleLap();
  co_await Seconds(attackRate);
  // A roll of exactly 50 goes to the laser.
  SwitchState(Random::Range(0, 100) <= 50 ? stateAttackLaser : stateAttackNormal);
}

// Picks again after each lap, so the same path may come up twice running. Idle does not wait for a
// lap to end: the attack's WalkTo replaces it.
void Boss01BloodDevil::StartIdleLap() {
  MakeBossMove(Random::Pick(idleMovePaths), {this, &Boss01BloodDevil::StartIdleLap});
}

Routine Boss01BloodDevil::AttackNormal() {
  co_await WalkTo(destinationNormalAttack);
  co_await slashes.Perform(*this);
  SwitchState(stateRetire);
}

Routine Boss01BloodDevil::AttackLaser() {
  co_await WalkTo(destinationNormalAttack);
  animator->SetTrigger("AttackLaser");
  co_await Seconds(animator->StateLength());
  PlayLoop(soundLaserLoop);
  // Two seconds hold twenty intervals of 0.1, so 0.05 a beat adds up to damageLaser: 0.5 each for
  // the default 10. The jolt is a little weaker than a slash's, 0.4 against 0.5 by default.
  co_await Beat({.damage = damageLaser * 0.05f,
                 .interval = 0.1f,
                 .duration = 2,
                 .jolt = {slashes.jolt.amplitude * 0.8f, slashes.jolt.decay}});
  animator->SetTrigger("AttackLaserEnd");
  co_await Seconds(animator->StateLength());
  SwitchState(stateRetire);
}

// The interrupted attack is not resumed. The animator is reset because the freeze may have caught
// it in the middle of one, and the cycle starts again from the walk back.
void Boss01BloodDevil::OnUnFreeze() {
  animator->Reset();
  SwitchState(stateRetire);
}

void Boss01BloodDevil::OnEnterDeathState() {
  AbstractBoss::OnEnterDeathState();
  ShowOnHud(false);
  // Shares the boss's channel with the slashes, so it cuts off one that is still sounding.
  PlaySound(soundDeath);
}

void Boss01BloodDevilSpawner::Describe(Fields& fields) {
  AbstractBossSpawner::Describe(fields);
  fields.Required("normalAttackDestination", normalAttackDestination);
  fields.Required("freeMovePaths", freeMovePaths);
}

void Boss01BloodDevilSpawner::Validate() {
  RefuseEmpty("freeMovePaths", freeMovePaths);
  // StartIdleLap may pick any of the paths, so a single one without points is enough to refuse the
  // level.
  for (const auto& path : freeMovePaths) RefuseEmpty("freeMovePaths.waypoints", path->waypoints);
}

// Retire reads positionStart and Idle reads the paths, so they must be filled in before the boss
// starts its states.
void Boss01BloodDevilSpawner::SpawnBoss() {
  const auto boss = Instantiate(bossPrefab, {.position = spawnPosition->Position()})->GetComponent<Boss01BloodDevil>();
  for (const auto& path : freeMovePaths) boss->idleMovePaths.push_back(path->waypoints);
  boss->positionStart = startPosition->Position();
  boss->destinationNormalAttack = normalAttackDestination->Position();
}

void BossAllyBloodDevil::Describe(Fields& fields) {
  BossAlly::Describe(fields);
  slashes.DescribeIn(fields);
  fields.Optional("shortRangeAttackSpeedIncrease", shortRangeAttackSpeedIncrease);
}

void BossAllyBloodDevil::PlayMoveAnimation() {
  GetComponent<BossBloodDevilAnimator>()->PlayAnimation(BossBloodDevilAnimatorStates::Move);
}

// The faster walk needs no undoing here, as OnExitState_Attacking sets the moving percentage back
// to 1.
Routine BossAllyBloodDevil::ChooseAttack() {
  return InTurn(WalkTo(closeRangeAttackPosition, shortRangeAttackSpeedIncrease), slashes.Perform(*this));
}
