/*
 * Judges a round from the manager's playing time and the score's hits, without keeping any state
 * of its own.
 */
#include "game/minigame/missions.h"

#include "game/minigame/game_manager.h"
#include "game/minigame/score_manager.h"

namespace minigame {

MISSION_STATE ZombieTimeMission::GetState() const {
  const auto game = GameManager::Instance();
  if (!game || !ScoreManager::Instance()) return MISSION_STATE::UNKNOWN;
  // Time must exceed the limit: with 60 required, 60.0 is still TRYING.
  return game->playingTime > requiredTime ? MISSION_STATE::FAILED : MISSION_STATE::TRYING;
}

void GiftMission::Describe(Fields& fields) {
  Mission::Describe(fields);
  fields.Optional("zombieGifts", zombieGifts);
}

MISSION_STATE GiftMission::GetState() const {
  const auto game = GameManager::Instance();
  const auto score = ScoreManager::Instance();
  // The empty list is ruled out here because `front()` below needs an entry.
  if (!game || !score || zombieGifts.empty()) return MISSION_STATE::UNKNOWN;
  if (game->playingTime < requiredTime) return MISSION_STATE::TRYING;
  const bool hasEnough = score->currentPoint.enemyNumber >= zombieGifts.front().zombieLimit;
  return hasEnough ? MISSION_STATE::SUCCESS : MISSION_STATE::FAILED;
}

// Later matches replace earlier ones, hence the rising order: with limits 10 and 20 giving 1 and 2
// gifts, 15 hits give 1. Below the first limit it is 0.
int GiftMission::GetBonusGiftNumber() const {
  int gifts = 0;
  for (const ZombieGifts& threshold : zombieGifts) {
    if (threshold.zombieLimit <= ScoreManager::Instance()->currentPoint.enemyNumber) gifts = threshold.bonusGifts;
  }
  return gifts;
}

void MissionManager::OnCreate() {
  InstanceManager::OnCreate();
  if (missions.empty()) missions = Object().GetComponentsInChildren<Mission>();
}

}  // namespace minigame
