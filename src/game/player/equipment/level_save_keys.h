#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "game/player/equipment/item_types.h"

// Each member's name is the key under which that gun's or grenade's level is saved. The guns that are missing here have
// keys made from their types.

enum class WeaponLevelSaveKey {
  DEFAULT = 1,
  AK47_LEVEL,
  BLAKE_KEY,
  CHAINSAW_LEVEL,
  FLAME_LEVEL,
  M4A1_LEVEL,
  MINIGUN_LEVEL,
  ROCKET_LEVEL,
  SHOTGUN_LEVEL,
};
ENUM_NAMES(WeaponLevelSaveKey, DEFAULT, AK47_LEVEL, BLAKE_KEY, CHAINSAW_LEVEL, FLAME_LEVEL, M4A1_LEVEL, MINIGUN_LEVEL,
           ROCKET_LEVEL, SHOTGUN_LEVEL)

enum class ItemLevelSaveKey { NOR_GRE_LEVEL = 1, FIRE_GRE_LEVEL, ICE_GRE_LEVEL };
ENUM_NAMES(ItemLevelSaveKey, NOR_GRE_LEVEL, FIRE_GRE_LEVEL, ICE_GRE_LEVEL)

// For those who read a level where there is no upgrader to ask.
std::string LevelKeyOf(WEAPON_TYPE gun);
std::string LevelKeyOf(ITEM_TYPE grenade);
