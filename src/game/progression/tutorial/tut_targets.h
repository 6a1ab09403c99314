#pragma once

#include "engine/core/ref.h"
#include "game/progression/tutorial/tut_learner.h"

class Button;
class MenuScreen;

// Where in the game's screens each type of step belongs.

enum class MENU_OF_TUTS { MAIN_MENU, STAGE, SHOP, EQUIP, UPGRADE_DIALOG, INGAME, NONE };

// NONE for the types that no chain shows.
MENU_OF_TUTS GetMenuByTutType(TUT_TYPE type);
MENU_OF_TUTS GetMenuByScreen(Ref<MenuScreen> screen);
// Empty when the type has no button, or its screen is not open.
Ref<Button> GetButtonByTutType(TUT_TYPE type);
// The second gun is still locked, and the player has the gold for it.
bool IsEnoughMoneyToFirstUpgrade();
