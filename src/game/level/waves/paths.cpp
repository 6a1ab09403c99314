/*
 * Spawns queued enemies, gives them waypoints and sends them off, and lets them line up behind
 * those that have already stopped. SendAlong has AlignZombies correct the end of the path before
 * the mover receives it. From then on AlignZombies follows the mover's events: on the last stretch
 * it looks ahead and may stop the walk, and a zombie that has stopped enters the shared standing
 * list, which tells later ones whether a cast is worth making.
 */
#include "game/level/waves/paths.h"

#include "engine/tween/waypoint_path.h"
#include "game/core/events.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/player_controller.h"

namespace {

// A cast through a crowd is the dearest thing a walking zombie does. So it looks only after a step that can be seen,
// and casts only when near one of the places where a zombie has stopped, kept here by its aligner's id.
constexpr float kStepBetweenLooks = 0.06f;
struct Standing {
  int id;
  Vec2 position;
};
PerRun<std::vector<Standing>> standing;

}  // namespace

void SendAlong(BaseEnemy& enemy, std::vector<Vec2> waypoints) {
  if (const auto aligner = enemy.GetComponent<AlignZombies>())
    waypoints = aligner->GetEndPointWps(std::move(waypoints));
  enemy.GetComponent<WaypointsEnemyMover>()->waypoints = std::move(waypoints);
  // Activated last, so that the enemy starts with its final waypoints in place.
  enemy.ActiveEnemy();
}

void PathDestinations::Describe(Fields& fields) {
  fields.Optional("destinations", destinations);
  fields.Optional("useChild", useChild);
}

void PathDestinations::GetDestinationsFromChilds() {
  // Destinations that were set by hand take precedence over the children.
  if (useChild && destinations.empty()) destinations = Object().Children();
}

std::vector<Vec2> PathDestinations::GetExWaypoints(std::vector<Vec2> waypoints) {
  if (destinations.empty()) return waypoints;
  // Hands out the destinations in turn, so that successive enemies spread over them: with three,
  // index 2 is followed by 0.
  currentIndex = (currentIndex + 1) % static_cast<int>(destinations.size());
  waypoints.push_back(destinations[currentIndex]->Position());
  return waypoints;
}

void AlignZombies::Describe(Fields& fields) {
  fields.Optional("distanceLineCast", distanceLineCast);
  fields.Optional("distanceToAlignOthers", distanceToAlignOthers);
  fields.Optional("closePlayerLevel", closePlayerLevel);
  fields.Optional("baseAlignAmount", baseAlignAmount);
  fields.Optional("boundLayer", boundLayer);
}

void AlignZombies::OnEnable() {
  // The object may be enabled again for another walk, so what is left of the last one is cleared
  // first.
  isLast = false;
  lastLookedFrom.reset();
  enemyMover = GetComponent<WaypointsEnemyMover>();
  if (!enemyMover) return;
  enemyMover->OnWaypointChanged.Add(this, &AlignZombies::EnemyMover_OnWaypointChanged);
  enemyMover->OnUpdate.Add(this, &AlignZombies::EnemyMover_OnUpdate);
  enemyMover->OnMovingCompleted.Add(this, &AlignZombies::JoinQueue);
  enemyMover->OnMovingKilled.Add(this, &AlignZombies::JoinQueue);
}

void AlignZombies::OnDisable() {
  // Without this, walkers would go on casting near a place where nobody stands any more.
  std::erase_if(*standing, [&](const Standing& zombie) { return zombie.id == Id(); });
}

void AlignZombies::JoinQueue() {
  // A finished walk and a killed one both lead here, so the id is checked to keep one entry per
  // zombie.
  if (IsRunning() && !std::ranges::count(*standing, Id(), &Standing::id)) standing->push_back({Id(), Position()});
}

std::vector<Vec2> AlignZombies::GetEndPointWps(std::vector<Vec2> wps) const {
  const auto player = ScenePlayer();
  if (!player || wps.empty()) return wps;
  Vec2& end = wps.back();
  // Pulls the end of the path to where the line to the player meets the boundary, then back from
  // the player by the product of both amounts. With the end at (0, 3), the player at (0, -4), a
  // hit at (0, -2) and amounts 0.5 and 2, the new end is (0, -1). A larger closePlayerLevel
  // therefore leaves a wider gap. If nothing is hit, the end stays.
  if (const auto line = Physics::First(Physics::CastLine(end, player->Position(), boundLayer))) {
    end = line->point + Normalized(end - player->Position()) * baseAlignAmount * closePlayerLevel;
  }
  return wps;
}

void AlignZombies::EnemyMover_OnWaypointChanged(int index) {
  // Looking begins at waypoint 1, or at any change on a path of at most two points, and stays on
  // until the component is next enabled.
  if (index == 1 || enemyMover->waypoints.size() <= 2) isLast = true;
}

void AlignZombies::EnemyMover_OnUpdate() {
  if (!isLast || enemyMover->IsMovingCompleted()) return;
  // Measured from the last look and not from the last frame, so small steps add up: after two
  // moves of 0.04 in one direction the distance is 0.08 and it looks again.
  if (lastLookedFrom && glm::distance(*lastLookedFrom, Position()) < kStepBetweenLooks) return;
  lastLookedFrom = Position();
  if (IsBehindStoppedZombie()) enemyMover->StopMoving(false);
}

bool AlignZombies::IsBehindStoppedZombie() const {
  const Vec2 here = Position();
  // A square with sides of twice the distance encloses the circle that the check below uses. For
  // zombies still where they stopped, this cheap test therefore rules out none that the cast could
  // accept.
  const Rect reach = Rect::Around(here, Vec2(2 * distanceToAlignOthers));
  if (std::ranges::none_of(*standing, [&](const Standing& zombie) { return reach.Contains(zombie.position); }))
    return false;

  const auto ahead = Physics::CastRay(here, {0, -1}, distanceLineCast, LayerMask::Of(Object().GetLayer()));
  return std::ranges::any_of(ahead, [&](const Hit& hit) {
    const auto other = hit.object->GetComponentInParent<WaypointsEnemyMover>();
    // The ray can also hit this zombie itself, walkers still on the move and objects with another
    // tag, none of which may stop it. The distance is taken between the two positions, not to the
    // point that was hit.
    return other && other != enemyMover && other->IsMovingCompleted() && other->Object().tag == Object().tag &&
           glm::distance(other->Position(), here) < distanceToAlignOthers;
  });
}

void PathSpawn::Describe(Fields& fields) {
  fields.Optional("intervalRandomRange", intervalRandomRange);
  fields.Optional("destinations", destinations);
}

void PathSpawn::RequestSpawn(const SpawnWaitingData& data) {
  waitingSpawnChain.push_back(data);
  // One routine serves the whole queue. A second would spawn alongside it and break the spacing
  // between enemies.
  if (!handling.IsRunning()) handling = StartRoutine(HandleRequests());
}

Routine PathSpawn::HandleRequests() {
  while (!waitingSpawnChain.empty()) {
    const auto object = SpawnerManager::Instance()->Instantiate(waitingSpawnChain.front().prefab, Position());
    // Removed only after the spawn, which still reads the prefab from the front entry.
    waitingSpawnChain.pop_front();
    object->SetActive(true);
    const auto enemy = object->GetComponent<BaseEnemy>();
    GlobalEventsTrigger::OnZombieSpawnTrigger(enemy);

    std::vector<Vec2> waypoints = GetComponent<WaypointPath>()->waypoints;
    if (!destinations.empty()) waypoints.push_back(Random::Pick(destinations)->Position());
    SendAlong(*enemy, std::move(waypoints));
    // The wait also follows the last enemy, so a request that arrives during it keeps its distance
    // and is picked up by the same loop.
    co_await Seconds(Random::Range(intervalRandomRange.x, intervalRandomRange.y));
  }
}
