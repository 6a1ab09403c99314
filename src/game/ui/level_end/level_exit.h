#pragma once

#include "game/core/scenes/scene_loader.h"

// Leaves the level. When an ad is due it goes by the level's own exit step, unless the first-time pack is owned.
void ExitLevel(const Intent& intent, bool isAdDue);
// Counts an exit from a finished level, and answers whether it is one of those on which an ad is due.
bool CountFinishedLevel();
