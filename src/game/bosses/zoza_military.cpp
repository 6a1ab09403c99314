/*
 * Runs the throws that a boss shares with his ally, and the boss's own charge and call for
 * bombers. A throw halts the mover, plays a clip and waits a set time, while the clip's events
 * release the projectiles through the methods registered by name. Longer skills are built by
 * repeating or chaining these routines. The bombers arrive from a routine of their own, so they
 * can overlap his next attacks, along paths that the spawner hands him.
 */
#include "game/bosses/zoza_military.h"

#include "game/level/waves/paths.h"

namespace {

constexpr float kSecondsBetweenThrows = 1.5f;

}  // namespace

void ZozaMilitaryFighter::Describe(Fields& fields) {
  BaseBoss::Describe(fields);
  fields.Required("bowlingBallThrowPrefab", bowlingBall.prefab);
  fields.Required("bowlingBallThrowOrigin", bowlingBallThrowOrigin);
  fields.Optional("bowlingBallThrowHealth", bowlingBall.health);
  fields.Optional("bowlingBallSpeed", bowlingBall.speed);
  fields.Optional("bowlingBallThrowDamage", bowlingBall.damage);
  fields.Required("bulletThrowPrefab", bullet.prefab);
  fields.Required("bulletThrowOrigins", bulletThrowOrigins);
  fields.Optional("bulletThrowHealth", bullet.health);
  fields.Optional("bulletThrowSpeed", bullet.speed);
  fields.Optional("bulletThrowDamage", bullet.damage);
  fields.Optional("remoteThrowPrefab", remoteThrowPrefab);
  fields.Optional("soundThrow", soundThrow);
  fields.Method("ThrowBowlingBall", &ZozaMilitaryFighter::ThrowBowlingBall);
  fields.Method("ThrowingBullet", &ZozaMilitaryFighter::ThrowingBullet);
  fields.Method("ThrowingRemote", &ZozaMilitaryFighter::ThrowingRemote);
}

void ZozaMilitaryFighter::Validate() {
  BaseBoss::Validate();
  RefuseEmpty("bulletThrowOrigins", bulletThrowOrigins);
}

// The wait is given by the caller and not read from the clip, so a clip of another length needs
// its seconds changed too: 1.5 for the ball, 2.5 for both hands.
Routine ZozaMilitaryFighter::Throw(Boss02AnimationState state, float seconds) {
  bossMover->PauseMoving();
  Play(state);
  co_await Seconds(seconds);
}

void ZozaMilitaryFighter::ThrowBowlingBall() {
  CreateThrowProjectile(bowlingBall, *bowlingBallThrowOrigin);
  PlaySound(soundThrow);
}

// The index comes with the clip's event, which lets one two-handed clip name a different origin
// for each shell.
void ZozaMilitaryFighter::ThrowingBullet(int originPositionIndex) {
  CreateThrowProjectile(bullet, *ClampedAt(bulletThrowOrigins, originPositionIndex));
  PlaySound(soundThrow);
}

void ZozaMilitaryFighter::ThrowingRemote() {
  // A copy, because changing the prefab on bowlingBall itself would turn every later ball into a
  // remote.
  Shot remote = bowlingBall;
  remote.prefab = remoteThrowPrefab;
  CreateThrowProjectile(remote, *bowlingBallThrowOrigin);
}

void Boss02ZozaMilitary::Describe(Fields& fields) {
  ZozaMilitaryFighter::Describe(fields);
  fields.Optional("rushPrepareDuration", rushPrepareDuration);
  fields.Optional("rushSpeedIncrease", rushSpeedIncrease);
  fields.Optional("rushDamage", rushDamage);
  fields.Required("remoteAttackZombie", remoteAttackZombie);
  fields.Optional("intervalSpawnZombie", intervalSpawnZombie);
  fields.Optional("remoteAttackTotalZombies", remoteAttackTotalZombies);
  fields.Optional("soundDashHit", soundDashHit);
  fields.Optional("soundDashLoop", soundDashLoop);
}

void Boss02ZozaMilitary::AddSkills() {
  using enum BossZozaMilitarySkill;
  const auto ball = [this] { return ThrowNormal(); };
  const auto shells = [this] { return ThrowTwoHanded(); };
  AddSkill(NORMAL, ball);
  AddSkill(THROW_TWICE_BULLET, shells);
  AddSkill(RUSH, [this] { return Rush(); });
  AddSkill(CALL_BOMBER, [this] { return CallBombers(); });
  // Series takes the function rather than a routine, since each round needs a fresh one. The copy
  // capture matters: ball is a local, and a reference to it would dangle once AddSkills returns.
  AddSkill(DOUBLE_THROW_NORMAL, [=, this] { return Series(2, ball, kSecondsBetweenThrows); });
  AddSkill(TRIPPLE_THROW_NORMAL, [=, this] { return Series(3, ball, kSecondsBetweenThrows); });
  AddSkill(DOUBLE_THROW_BULLET, [=, this] { return Series(2, shells, kSecondsBetweenThrows); });
  AddSkill(THROW_NORMAL_THEN_THROW_BULLET, [this] { return InTurn(ThrowNormal(), ThrowTwoHanded()); });
  AddSkill(THROW_NORMAL_THEN_RUSH, [this] { return InTurn(ThrowNormal(), Rush()); });
  AddSkill(THROW_BULLET_THEN_RUSH, [this] { return InTurn(ThrowTwoHanded(), Rush()); });
}

// Apart from the two walks, the default charge takes 8 seconds of waiting, 1 of wind-up and 1.8 of
// recovery, 10.8 in all. The stun window opens at the wind-up, so the long wait before it is not
// covered.
Routine Boss02ZozaMilitary::Rush() {
  // In the skills that throw first, the last clip asked for is the throw's, so the walk has to ask
  // for its own.
  PlayMoveAnimation();
  co_await WalkTo(rushPreparePosition);
  Play(Boss02AnimationState::idle);
  co_await Seconds(rushPrepareDuration);

  Play(Boss02AnimationState::rush_attack_start);
  PlayLoop(soundDashLoop);
  OpenStunWindow();
  co_await Seconds(1);
  co_await WalkTo(rushDestinationPosition, rushSpeedIncrease);

  PlaySound(soundDashHit);
  StopLoop();
  // The blow is tied to reaching the destination, not to touching the hero on the way.
  HurtPlayer(rushDamage, {.amplitude = 0.2f, .decay = 0.01f});
  co_await Seconds(0.8f);
  Play(Boss02AnimationState::idle);
  co_await Seconds(1);
  SwitchState(stateActiveNormal);
}

Routine Boss02ZozaMilitary::CallBombers() {
  bossMover->PauseMoving();
  Play(Boss02AnimationState::attack_remote_start);
  // They keep coming after this attack is over.
  StartRoutine(SendBombers());
  // The attack holds him for 3 + 1 = 4 seconds, while the default bombers need about 21, which is
  // why they are not awaited here.
  co_await Seconds(3);
  Play(Boss02AnimationState::attack_remote_end);
  co_await Seconds(1);
}

Routine Boss02ZozaMilitary::SendBombers() {
  // The limit is included: 20 sends 21 bombers, 0 sends one, and a negative number sends none.
  for (int i = 0; i <= remoteAttackTotalZombies; ++i) {
    // Bombers take the paths in turn, so with three paths numbers 0, 3 and 6 share the first. The
    // list must not be empty, which the spawner's Validate sees to.
    const auto path = WrappedAt(remoteZombiePaths, i);
    const auto bomber = SpawnerManager::Instance()->Instantiate(remoteAttackZombie, path->Position());
    SendAlong(*bomber->GetComponent<BaseEnemy>(),
              path->GetComponent<PathDestinations>()->GetExWaypoints(path->waypoints));
    co_await Seconds(intervalSpawnZombie);
  }
}

void Boss02ZozaMilitarySpawner::Describe(Fields& fields) {
  BossSpawner::Describe(fields);
  fields.Required("rushPreparePosition", rushPreparePosition);
  fields.Required("rushDestinationPosition", rushDestinationPosition);
  fields.Required("zombiePaths", zombiePaths);
}

void Boss02ZozaMilitarySpawner::Validate() {
  BossSpawner::Validate();
  RefuseEmpty("zombiePaths", zombiePaths);
}

void Boss02ZozaMilitarySpawner::SpawnBoss() {
  BossSpawner::SpawnBoss();
  boss->rushPreparePosition = rushPreparePosition->Position();
  boss->rushDestinationPosition = rushDestinationPosition->Position();
  // This copies the list but not the paths, so he reads their waypoints from the scene as each
  // bomber sets out, unlike the two positions above, which are fixed now.
  boss->remoteZombiePaths = zombiePaths;
}
