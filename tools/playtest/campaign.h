#pragma once

#include "game/core/game_config.h"
#include "playtest/driver.h"

namespace playtest {

struct CampaignPlan {
  // The idle player never fires after the intro, the thrifty one buys only what a hint makes him buy, and the veteran
  // starts with everything bought.
  enum class Player { Reference, Idle, Thrifty, Veteran };

  Player player = Player::Reference;
  int lastStage = GameConfig::Instance().maxStageAvailable;
  int mostPlays = 150;
  // Prints how each boss fight went, below its level's row.
  bool reportsBosses = false;
  // A level such as "4-16" to stop at, unplayed and with the save as it stands before it.
  std::string stopBefore;
};

// Plays on from the save through the real menus, and prints a row for each level.
// Throws a Failure at a level lost five times running, or when the plays run out.
void PlayCampaign(const Options& options, const CampaignPlan& plan);

}  // namespace playtest
