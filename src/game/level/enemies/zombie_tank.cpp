/*
 * Walks its path like other zombies and sends out children that finish it. Move stores the path,
 * the mover's event keeps the index up to date, and each child gets the part from that index on. A
 * routine begun in ActiveEnemy times the batches.
 */
#include "game/level/enemies/zombie_tank.h"

#include "game/core/events.h"
#include "game/core/pool/spawner_manager.h"

void ZombieTank::Describe(Fields& fields) {
  Zombie::Describe(fields);
  fields.Required("summonZombiePrefab", summonZombiePrefab);
  fields.Optional("summonRate", summonRate);
  fields.Optional("summonCountsPerRate", summonCountsPerRate);
  fields.Optional("intervalSummonPerChild", intervalSummonPerChild);
  fields.Optional("soundSummon", soundSummon);
}

void ZombieTank::AddEvents() {
  Zombie::AddEvents();
  enemyMover->OnWaypointChanged.Add(this, &ZombieTank::OnWaypointChanged);
}

void ZombieTank::ActiveEnemy() {
  Zombie::ActiveEnemy();
  StartRoutine(StartSummonChild());
}

void ZombieTank::Move() {
  currentWaypoint = GetComponent<WaypointsEnemyMover>()->waypoints;
  nextWaypointIndex = 0;
  Zombie::Move();
}

void ZombieTank::OnWaypointChanged(int waypointIndex) {
  // Clamped so that children keep at least the last point: on a path of 4, index 4 becomes 3.
  nextWaypointIndex = std::min(waypointIndex, static_cast<int>(currentWaypoint.size()) - 1);
}

std::vector<Vec2> ZombieTank::GetCurrentWaypoints() const {
  return {currentWaypoint.begin() + nextWaypointIndex, currentWaypoint.end()};
}

Routine ZombieTank::StartSummonChild() {
  for (;;) {
    co_await Seconds(summonRate);
    // The ice is checked only as the batch falls due. Once begun, a batch goes on after a thaw;
    // with the defaults it takes 2.5 seconds before the next wait of 5.
    if (IsFreezing()) co_await SummonChildZombie();
  }
}

Routine ZombieTank::SummonChildZombie() {
  for (int i = 0; i < summonCountsPerRate && !IsInState(inactiveState); ++i) {
    SpawnChildTank();
    co_await Seconds(intervalSummonPerChild);
  }
}

void ZombieTank::SpawnChildTank() {
  const auto object = SpawnerManager::Instance()->Instantiate(summonZombiePrefab, Position());
  const auto child = object->GetComponent<BaseEnemy>();
  // The path has to be in place before the child is activated.
  object->GetComponent<WaypointsEnemyMover>()->waypoints = GetCurrentWaypoints();
  child->ActiveEnemy();
  PlayCrowdSound(soundSummon);
  GlobalEventsTrigger::OnZombieSpawnTrigger(child);
}
