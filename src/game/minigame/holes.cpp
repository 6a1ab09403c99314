/*
 * Lays out the holes and keeps targets coming up in them during a round. `HoleManager` spawns the
 * holes, gives each a drawing band and a starting delay; each hole then waits for the game's ready
 * signal. From there it runs in a loop: a delayed `ShowEnemy` activates a target, and the target's
 * finished animation hides it and schedules the next. The end of the round breaks the loop.
 */
#include "game/minigame/holes.h"

#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "game/core/pool/spawner_manager.h"

namespace minigame {

void HoleScript::Describe(Fields& fields) {
  fields.Optional("enemies", enemies);
  fields.Required("mask", mask);
  fields.Required("sortingGroup", sortingGroup);
  fields.Required("colliderMask", colliderMask);
  fields.Optional("overridenCommonSettings", overridenCommonSettings);
  pause.DescribeIn(fields);
  fields.Method("ShowEnemy", &HoleScript::ShowEnemy);
}

// Takes up three orders: for 21, the mask spans 20 to 22 around the targets.
void HoleScript::SetSortingBand(int order) {
  sortingGroup->sortingOrder = order;
  mask->frontSortingOrder = order + 1;
  mask->backSortingOrder = order - 1;
}

void HoleScript::OnStart() {
  const auto manager = HoleManager::Instance();
  const bool hasCommonSettings = manager && manager->useCommonSettings;
  if (hasCommonSettings && !overridenCommonSettings) pause = manager->pause;
  // Targets are kept switched off between turns, so the search has to include inactive ones.
  if (enemies.empty()) enemies = Object().GetComponentsInChildren<Enemy>(Inactive::Include);
  for (const auto& enemy : enemies) {
    enemy->hole = Object();
    enemy->colliderMask = colliderMask;
    enemy->OnAnimCompleted = {this, &HoleScript::OnEnemyAnimCompleted};
    enemy->AdjustTo(GameManager::GetGameMode());
    if (hasCommonSettings && !enemy->overridenCommonSettings) enemy->motion = manager->motion;
    enemy->Object().SetActive(false);
  }
  if (const auto game = GameManager::Instance()) {
    game->OnGameReady.Add(this, &HoleScript::OnGameReady);
    game->OnGameFinished.Add(this, &HoleScript::OnGameFinished);
  }
}

Routine HoleScript::Begin() {
  co_await Seconds(intervalDelayTimeStart);
  DelayShowEnemyRandomly(Random::Range(0.f, 0.5f));
}

void HoleScript::DelayShowEnemyRandomly(float delayTime) {
  // The call is made by name, so the string must match the one registered in `Describe`. Once the
  // round has ended, nothing more is scheduled.
  if (isEnabled) CallLater("ShowEnemy", delayTime);
}

void HoleScript::ShowEnemy() {
  if (!enemies.empty()) Random::Pick(enemies)->Object().SetActive(true);
}

void HoleScript::OnEnemyAnimCompleted(Enemy& enemy) {
  enemy.Object().SetActive(false);
  DelayShowEnemyRandomly(Random::Range(pause.least, pause.most));
}

// Drops both the pending `ShowEnemy` call and a `Begin` that is still waiting; either could send
// up a target after the end.
void HoleScript::OnGameFinished(bool) {
  CancelCalls();
  StopAllRoutines();
  for (const auto& enemy : enemies) enemy->Object().SetActive(false);
  isEnabled = false;
}

void HoleManager::Describe(Fields& fields) {
  fields.Required("holePrefab", holePrefab);
  fields.Optional("holePositions", holePositions);
  fields.Optional("smallIntervalHoleStartTime", smallIntervalHoleStartTime);
  fields.Optional("bigIntervalHoleStartTime", bigIntervalHoleStartTime);
  motion.DescribeIn(fields);
  pause.DescribeIn(fields);
  InstanceManager::Describe(fields);
}

void HoleManager::OnCreate() {
  InstanceManager::OnCreate();
  for (const auto& place : holePositions) {
    SpawnerManager::Instance()->Instantiate(holePrefab, place->Position())->SetParent(Object());
  }
  auto holes = Object().GetComponentsInChildren<HoleScript>();
  const int count = static_cast<int>(holes.size());
  // Bands go out in list order, before the shuffle: 11, 21, 31 and so on, far enough apart not to
  // overlap.
  for (int i = 0; i < count; ++i) holes[i]->SetSortingBand(11 + 10 * i);
  // Makes it random which holes start early.
  Random::Shuffle(holes);
  for (int i = 0; i < count; ++i) {
    // Integer division gives an odd hole to the late half: of 5 holes, 2 start early and 3 late.
    const Vec2 range = i < count / 2 ? smallIntervalHoleStartTime : bigIntervalHoleStartTime;
    holes[i]->intervalDelayTimeStart = Random::Range(range.x, range.y);
  }
}

}  // namespace minigame
