#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

// What the reference player does between levels, all by taps.

// Collects what the quests owe, from anywhere in the menu scene.
void ClaimQuests(Driver& driver);

// On the equip screen, buys the cheapest of these for as long as there is the money: the next gun, the next level of
// the newest gun or of a grenade, and a grenade or power-up that is still locked. A player who is stuck buys
// only for his guns. Returns the titles of what was bought.
std::vector<std::string> Shop(Driver& driver, bool isStuck);

// On the equip screen, fills the slots beside the starter rifle with the newest guns.
void EquipNewestGuns(Driver& driver);

// The guns that are equipped, with their levels: "M4A1+2 AK47+0".
std::string DescribeLoadout();

}  // namespace playtest
