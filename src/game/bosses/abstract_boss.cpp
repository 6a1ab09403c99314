/*
 * Adds to an enemy what a boss needs: gold paid out as it is hurt, a health bar for a main boss,
 * and routines for walking, freezing and repeated hits. CacheData works out the gold rate and
 * finds the mover that the movement code relies on. Damage and healing go through the base class
 * first, so that the event afterwards reports the new health.
 */
#include "game/bosses/abstract_boss.h"

#include "engine/render/particle_system.h"
#include "engine/render/rig_renderer.h"
#include "game/core/events.h"
#include "game/core/finder.h"
#include "game/level/flow/game_play_manager.h"
#include "game/ui/hud/game_play_menu.h"

void AbstractBoss::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  fields.Optional("IsMainBoss", IsMainBoss);
  fields.Optional("totalGoldReward", totalGoldReward);
  fields.Optional("goldRewardDropEffect", goldRewardDropEffect);
  fields.Optional("lightParts", lightParts);
}

void AbstractBoss::Validate() {
  BaseEnemy::Validate();
  // CacheData divides by this.
  if (maxHealth <= 0) throw std::invalid_argument("'maxHealth' must be above 0");
  // The mover is used without a null check elsewhere.
  if (!GetComponent<WaypointsEnemyMover>()) throw std::invalid_argument("it needs a WaypointsEnemyMover");
}

void AbstractBoss::CacheData() {
  BaseEnemy::CacheData();
  // 500 gold over 2000 health is 0.25 for each point, so a hit of 40 pays 10.
  goldPerOneHp = static_cast<float>(totalGoldReward) / maxHealth;
  bossMover = GetComponent<WaypointsEnemyMover>();
}

void AbstractBoss::OnStart() {
  BaseEnemy::OnStart();
  ShowOnHud(true);
  TriggerEventBossHealthChange();
}

void AbstractBoss::TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) {
  // Once the boss is gone, further hits pay no gold and raise no event.
  if (IsGone()) return;
  BaseEnemy::TakeDamage(amount, damageInfomation);
  SpawnGoldReward(amount);
  TriggerEventBossHealthChange();
}

void AbstractBoss::TakeHeal(float amount) {
  if (IsGone()) return;
  BaseEnemy::TakeHeal(amount);
  TriggerEventBossHealthChange();
}

void AbstractBoss::SpawnGoldReward(float hp) {
  Finder::Instance()->gamePlayerManager()->AddGoldAndRuby(RoundToInt(goldPerOneHp * hp), 0);
  if (goldRewardDropEffect) goldRewardDropEffect->Emit(1);
}

void AbstractBoss::ShowOnHud(bool show) const {
  // Does nothing for a lesser boss or where there is no HUD.
  if (const auto hud = GamePlayMenu::Instance(); hud && IsMainBoss) hud->SetActiveBossHealthBar(show);
}

void AbstractBoss::TriggerEventBossHealthChange() const {
  if (IsMainBoss) GlobalEventsTrigger::TriggerEventBossHealthChange(maxHealth, health);
}

void AbstractBoss::OnEnterFreezeState() {
  // Comes before the base call, as it would also stop a routine started there.
  StopAllRoutines();
  BaseEnemy::OnEnterFreezeState();
}

Routine AbstractBoss::Freezing() {
  bossMover->PauseMoving();
  SetActiveAnimation(false);
  SpawnFreezeIce();
  co_await Seconds(freezeDuration);
  // Movement and animation are restored before OnUnFreeze, so whatever follows it finds a boss
  // that can move.
  bossMover->ResumeMoving();
  SetActiveAnimation(true);
  OnUnFreeze();
}

void AbstractBoss::SetActiveAnimation(bool enable) {
  if (const auto clips = GetComponent<ClipPlayer>()) clips->SetEnabled(enable);
  // The flag is inverted: the light parts are hidden while the animation is off.
  for (const std::string& part : lightParts) GetComponent<RigRenderer>()->SetPartHidden(part, !enable);
}

void AbstractBoss::MakeBossMove(std::vector<Vec2> waypoints, Delegate<> onCompleteMove) {
  // The old path is stopped before its waypoints are replaced.
  bossMover->StopMoving(false);
  bossMover->waypoints = std::move(waypoints);
  bossMover->Move(onCompleteMove);
}

Routine AbstractBoss::WalkTo(Vec2 destination, float movingPercent) {
  // Cleared before the move starts, or an arrival reported at once would be lost and the wait
  // below would not end. The flag is shared, so only one walk should run at a time.
  hasArrived = false;
  MakeBossMove({Position(), destination}, {this, [this] { hasArrived = true; }});
  bossMover->SetMovingPercent(movingPercent);
  while (!hasArrived) co_await NextFrame();
}

Routine AbstractBoss::Beat(Beating beating) const {
  // The end is fixed at the start, and each beat hits before it waits: a duration of 1 with an
  // interval of 0.4 hits at about 0, 0.4 and 0.8.
  for (const double end = Time::Now() + beating.duration; !Time::HasReached(end);) {
    HurtPlayer(beating.damage, beating.jolt);
    PlaySound(beating.sound);
    co_await Seconds(beating.interval);
  }
}
