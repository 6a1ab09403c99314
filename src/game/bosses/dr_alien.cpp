/*
 * Runs a boss who summons an ally or fires missiles depending on one flag, IsCanSummonAlly.
 * SpawnAlly lowers the flag; the ally's OnDead callback wounds him and, while allies are left to
 * summon, raises it again after a delay. His own death comes in two steps: OnEnterDeathState
 * starts a drift to deadPosition, and MakeBossDeath runs the base death at its end. The spawner
 * gives him the level's paths and points, which he passes on to the allies he raises.
 */
#include "game/bosses/dr_alien.h"

#include "game/bosses/blood_devil.h"
#include "game/bosses/missiles.h"
#include "game/bosses/vorgo.h"
#include "game/bosses/zoza_military.h"

namespace {

// Shorter than the default summonDuration of 5, so an ally is full grown a second before it starts
// to act.
constexpr float kAllyGrowthSeconds = 4;

}  // namespace

void BossDrAlien::Describe(Fields& fields) {
  MissileBoss::Describe(fields);
  fields.Required("animMoving", animMoving);
  fields.Required("animMoveLeft", animMoveLeft);
  fields.Required("animMoveRight", animMoveRight);
  fields.Required("animShootingMissileLeft", animShootingMissileLeft);
  fields.Required("animShootingMissileRight", animShootingMissileRight);
  fields.Required("animSummonAllyStart", animSummonAllyStart);
  fields.Required("animSummonAllyLoop", animSummonAllyLoop);
  fields.Required("animSummonAllyEnd", animSummonAllyEnd);
  fields.Required("bossBloodDevil", bossBloodDevil);
  fields.Required("bossZozaMilitary", bossZozaMilitary);
  fields.Required("bossIronMan", bossIronMan);
  fields.Required("bossVorgo", bossVorgo);
  fields.Optional("totalAllys", totalAllys);
  fields.Required("allySpawnPosition", allySpawnPosition);
  fields.Required("portalPrefab", portalPrefab);
  fields.Optional("summonDuration", summonDuration);
  fields.Optional("waitingTimeAfterAllyDead", waitingTimeAfterAllyDead);
  fields.Optional("healthDecreasePercentWhenAllyDead", healthDecreasePercentWhenAllyDead);
  fields.Optional("takeDamageColor", takeDamageColor);
  fields.Optional("soundSummon", soundSummon);
  fields.Optional("soundShootMissile", soundShootMissile);
  fields.Optional("soundAllyDead", soundAllyDead);
  fields.State("allySummonCounts", allySummonCounts);
  fields.State("currenBossAlly", currenBossAlly);
  // OnAllyDead names this method in a string for CallLater, so the two spellings must change
  // together.
  fields.Method("ResetSummonAllyPermission", &BossDrAlien::ResetSummonAllyPermission);
}

void BossDrAlien::PlayLean(MovingDirection direction) {
  using enum MovingDirection;
  PlaySkeletonAnimation(direction == Left ? animMoveLeft : direction == Right ? animMoveRight : animMoving, true);
}

// Half a second from the latest hit, as every enemy flashes.
void BossDrAlien::ShowTakeDamageColor() {
  MissileBoss::ShowTakeDamageColor();
  SetColorRenderer(takeDamageColor);
}

Routine BossDrAlien::DoAttackWithMissile(int level) {
  bossMover->StopMoving(false);
  // Missiles leave from alternate sides, left first, each half a second into its own clip. The
  // angle has to be set before StartMoving.
  for (int i = 0; i < MissileCount(level); ++i) {
    const bool onLeft = i % 2 == 0;
    PlaySkeletonAnimation(onLeft ? animShootingMissileLeft : animShootingMissileRight, false);
    co_await Seconds(0.5f);
    const auto missile = LoadMissile(onLeft, 0).As<BossDrAlienMissile>();
    missile->angleRotate = LaunchAngle(onLeft);
    missile->StartMoving();
    PlaySound(soundShootMissile);
  }
  PlaySkeletonAnimation(animMoving, false);
  co_await Seconds(1);
}

Routine BossDrAlien::DoSummonAlly() {
  bossMover->StopMoving(false);
  const float windUp = PlaySkeletonAnimation(animSummonAllyStart, false);
  co_await Seconds(windUp);
  PlayLoop(soundSummon);
  PlaySkeletonAnimation(animSummonAllyLoop, true);
  SpawnAlly();
  // The wind-up counts towards the summons: with a duration of 5 and a start clip of 1 second, 5 *
  // 1.2 - 1 leaves 5 seconds of loop, 6 in all.
  co_await Seconds(summonDuration * 1.2f - windUp);
  PlaySkeletonAnimation(animSummonAllyEnd, false);
}

template <class Ally>
Ally& BossDrAlien::Raise(const Template& original) {
  SpawnerManager::Instance()->Instantiate(portalPrefab, allySpawnPosition->Position());
  const auto object = SpawnerManager::Instance()->Instantiate(original, allySpawnPosition->Position());
  object->SetLocalScale(0);
  // The target scale is read from the template, since the new object's own has just been set to
  // zero.
  Tween::Scale(object, original->LocalScale(), kAllyGrowthSeconds);

  Ally& ally = *object->GetComponent<Ally>();
  ally.normalMovePath = allyBossNormalMovePath01;
  ally.OnDead = {this, &BossDrAlien::OnAllyDead};
  ally.ActiveBoss(summonDuration);
  currenBossAlly = ally;
  return ally;
}

void BossDrAlien::SpawnAlly() {
  IsCanSummonAlly = false;
  // The count before this summons picks the ally: 0 brings the Blood Devil, 1 to 3 the branches
  // below, and from 4 on the Blood Devil again, should totalAllys be raised.
  const int turn = allySummonCounts++;
  if (turn == 1) {
    Raise<BossAllyZozaMilitary>(bossZozaMilitary);
  } else if (turn == 2) {
    // The ally's own points are filled in after Raise has called ActiveBoss. It needs them by its
    // first attack, once summonDuration is over.
    auto& ally = Raise<BossAllyIronMan>(bossIronMan);
    ally.rainRoute = allyRainRoute;
    ally.centerAttackPosition = allyBossCenterAttack01;
  } else if (turn == 3) {
    auto& ally = Raise<BossAllyVorgo>(bossVorgo);
    ally.shootingPath = allyBossAttackPath01;
    ally.centerAttackPosition = allyBossCenterAttack01;
  } else {
    Raise<BossAllyBloodDevil>(bossBloodDevil).closeRangeAttackPosition = allyBossCloseRangeAttackPosition01;
  }
}

void BossDrAlien::OnAllyDead() {
  // MakeBossDeath kills the ally too, which calls back here; once he is gone there is no wound to
  // take and no summons to book.
  if (IsGone()) return;
  PlaySound(soundAllyDead);
  // At the default 15 percent, a maxHealth of 200000 loses 30000 for each dead ally.
  TakeDamage(maxHealth / 100 * healthDecreasePercentWhenAllyDead, {});
  // The count already includes the ally that died, so with totalAllys at 4 the fourth death books
  // no further summons.
  if (allySummonCounts < totalAllys) CallLater("ResetSummonAllyPermission", waitingTimeAfterAllyDead);
}

void BossDrAlien::OnEnterDeathState() {
  // Ends a volley or summons under way, which would otherwise run on during the drift.
  StopAllRoutines();
  SetActiveAnimation(true);
  PlayMoveAnimation();
  MakeBossMove({Position(), deadPosition}, {this, &BossDrAlien::MakeBossDeath});
}

void BossDrAlien::MakeBossDeath() {
  MissileBoss::OnEnterDeathState();
  // He may die before his first summons or between two allies, and then there is nobody to take
  // along.
  if (!currenBossAlly || currenBossAlly->IsGone()) return;
  currenBossAlly->IsActived = true;
  currenBossAlly->TakeDamage(currenBossAlly->maxHealth, {});
}

void BossDrAlienSpawner::Describe(Fields& fields) {
  BossSpawner::Describe(fields);
  fields.Required("allyMovePath01", allyMovePath01);
  fields.Required("allyAttackPath01", allyAttackPath01);
  rain.DescribeIn(fields);
  fields.Required("allyCloseRangePosition01", allyCloseRangePosition01);
  fields.Required("deadPosition", deadPosition);
}

void BossDrAlienSpawner::Validate() {
  BossSpawner::Validate();
  RefuseEmpty("allyMovePath01", allyMovePath01->waypoints);
  RefuseEmpty("allyAttackPath01", allyAttackPath01->waypoints);
  rain.Validate();
}

void BossDrAlienSpawner::SpawnBoss() {
  BossSpawner::SpawnBoss();
  boss->allyBossNormalMovePath01 = allyMovePath01->waypoints;
  boss->allyBossAttackPath01 = allyAttackPath01->waypoints;
  boss->allyBossCenterAttack01 = allyAttackPath01->Position();
  boss->allyBossCloseRangeAttackPosition01 = allyCloseRangePosition01->Position();
  boss->allyRainRoute = rain.Route();
  boss->deadPosition = deadPosition->Position();
}
