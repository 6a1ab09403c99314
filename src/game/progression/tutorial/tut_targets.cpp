/*
 * Ties tutorial types to the game's screens. One mapping says which screen a type belongs to,
 * another classifies an open screen in the same terms, and a lookup finds the button to point at.
 * The manager compares the first two to decide whether a step may show.
 */
#include "game/progression/tutorial/tut_targets.h"

#include "game/core/money_system.h"
#include "game/player/equipment/weapon_upgraders.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/framework/upgrade_dialog.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/map/main_menu.h"
#include "game/ui/menus/stage_menu.h"

namespace {

using enum TUT_TYPE;

Ref<Button> EquipScreenButton(const EquipMenu& menu, TUT_TYPE type) {
  if (type == START_BUTTON) return menu.buttonStartGame;
  if (type == EQUIP_BUTTON) return menu.weaponDetailPanel->GetEquipBtn();
  // The unlock and upgrade types share this button, so both fall through to it.
  if (type != AK47_BUTTON) return menu.weaponDetailPanel->GetUgradeBtn();
  const Ref<SceneObject> cell = menu.weaponListPanel->ak47Object;
  return cell ? cell->GetComponentInChildren<Button>() : nullptr;
}

}  // namespace

MENU_OF_TUTS GetMenuByTutType(TUT_TYPE type) {
  switch (type) {
    case STAGE_BUTTON:
      return MENU_OF_TUTS::MAIN_MENU;
    case LEVEL_BUTTON:
      return MENU_OF_TUTS::STAGE;
    case EQUIP_BUTTON:
    case UPGRADE_BUTTON:
    case START_BUTTON:
    case AK47_BUTTON:
    case UNLOCK_BUTTON:
      return MENU_OF_TUTS::EQUIP;
    case BUY_BUTTON:
      return MENU_OF_TUTS::UPGRADE_DIALOG;
    case RESCUE_BUTTON:
    case USE_WEAPON:
    case USE_GRENADE:
      return MENU_OF_TUTS::INGAME;
    default:
      // Types that land here have no screen in a chain, though one may still have a button:
      // VISION_ON_OFF is found on the game HUD.
      return MENU_OF_TUTS::NONE;
  }
}

MENU_OF_TUTS GetMenuByScreen(Ref<MenuScreen> screen) {
  // One class serves as both shop and equip screen. No type maps to SHOP, so chain steps stay away
  // while it is a shop.
  if (const auto equip = screen.As<EquipMenu>()) return equip->isShop ? MENU_OF_TUTS::SHOP : MENU_OF_TUTS::EQUIP;
  if (screen.As<MainMenu>()) return MENU_OF_TUTS::MAIN_MENU;
  if (screen.As<StageMenu>()) return MENU_OF_TUTS::STAGE;
  if (screen.As<GamePlayMenu>()) return MENU_OF_TUTS::INGAME;
  if (screen.As<UpgradeDialog>()) return MENU_OF_TUTS::UPGRADE_DIALOG;
  return MENU_OF_TUTS::NONE;
}

Ref<Button> GetButtonByTutType(TUT_TYPE type) {
  if (const auto map = MainMenu::Instance(); map && type == STAGE_BUTTON) return map->GetBtnStage1();
  if (const auto list = StageMenu::Instance(); list && type == LEVEL_BUTTON)
    return list->levelButtons.at(0)->GetButton();
  if (const auto offer = UpgradeDialog::Instance(); offer && type == BUY_BUTTON) return offer->btnOK;
  if (const auto hud = GamePlayMenu::Instance()) {
    if (type == RESCUE_BUTTON) return hud->buttonUseMissile;
    if (type == VISION_ON_OFF) return hud->buttonOnOffEnergy;
  }
  const auto equip = EquipMenu::Instance();
  // The equip screen is asked last and only for its own types, because EquipScreenButton would
  // answer any other type with the upgrade button.
  return equip && GetMenuByTutType(type) == MENU_OF_TUTS::EQUIP ? EquipScreenButton(*equip, type) : nullptr;
}

bool IsEnoughMoneyToFirstUpgrade() {
  const auto gun = FindFirst<AK47Upgrader>();
  // Gold equal to the price is enough. Without an upgrader in the scene the answer is false.
  return gun && !gun->IsUnlock() &&
         MoneySystem::Instance().GetCurrentGolds() >= gun->GetCurrentInfor()->costToUnlock.gold;
}
