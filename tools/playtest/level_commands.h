#pragma once

#include "playtest/driver.h"

namespace playtest {

void TapIfInReach(Driver& driver, const Target& target);

// One tap, drag or back key on the way from anywhere in the menu scene to that level.
void MoveTowardsLevel(Driver& driver, int stage, int level);

// From anywhere in the menu scene, taps through the map, the level list, the equip screen and the level's intros to its
// first frame of play. It follows any hint on the way and closes any pop-up.
void EnterLevel(Driver& driver, int stage, int level);

}  // namespace playtest
