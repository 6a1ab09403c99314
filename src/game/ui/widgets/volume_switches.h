#pragma once

#include "game/ui/widgets/toggle_switch.h"

// Sets the two switches from the stored volumes and makes them store and announce new ones. On means muted.
void BindVolumeSwitches(ToggleSwitch& musicSwitch, ToggleSwitch& soundSwitch);
