#pragma once

#include <fmt/format.h>

#include <string>

#include "game/core/player_prefs_manager.h"

// How analytics names the selected level, such as "level_2_5".
inline std::string SelectedLevelTag() {
  return fmt::format("level_{}_{}", PlayerPrefsManager::GetSelectedStage(), PlayerPrefsManager::GetSelectedLevel());
}
