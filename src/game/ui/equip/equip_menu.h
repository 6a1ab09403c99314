#pragma once

#include "game/ui/framework/menu.h"

// Where the player buys gear, chooses a loadout and starts a level.
class EquipMenu : public MenuOf<EquipMenu> {
 public:
  static void ShowShop();
  static void ShowEquip();
  static void ShowEquip(int stage, int level);
};
