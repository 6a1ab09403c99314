#pragma once

#include <array>

// The limits that are built into the game: the shape of the campaign, and the full scales of the menus' stat bars.
struct GameConfig {
  static const GameConfig& Instance() {
    static const GameConfig instance;
    return instance;
  }

  // Stages count from 1. One that does not exist has no levels.
  int LevelsOfStage(int stage) const { return stage >= 1 && stage <= maxStageAvailable ? levelOfStages[stage - 1] : 0; }

  std::array<int, 6> levelOfStages{16, 16, 16, 16, 16, 16};
  int maxStageAvailable = 6;

  int maxWeaponDamage = 5000;
  float minWeaponFireRate = 0.01f;
  int maxWeaponBackpackAmmo = 300;
  int maxItemDamage = 7000;
  int minItemCoolDownDelay = 10;
  float maxItemDuration = 15;
  float maxZombieDam = 10;
  float maxZombieHealth = 25000;
  float maxZombieSpeed = 200;
  float maxPowerUpHealth = 100;
  float maxPowerUpShield = 100;
  float maxPowerUpReloadRate = 0.1f;

  // The player's health before power-ups.
  float defaultHealth = 100;
};

namespace GlobalConfigs {
// A level's key in the item-drop table, from its stage and level.
inline constexpr char ITEM_DROP_KEY[] = "S{0}-{1}";
}  // namespace GlobalConfigs

namespace ResourcePaths {
inline constexpr char DEFAULT_QUEST_JSONDATA_PATH[] = "QuestItem/QuestItems_Default.json";
inline constexpr char DEFAULT_DROP_ITEMS_JSONDATA_PATH[] = "DropItems/DropItems_Default.json";
}  // namespace ResourcePaths
