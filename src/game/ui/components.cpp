/*
 * Registers the component types of the menu framework, the map and the general menus and widgets
 * by passing them to RegisterComponents in groups. The types of the equip and shop screens have a
 * function of their own, RegisterEquipScreenComponents.
 */
#include "game/ui/framework/base_menu.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/framework/menu_manager.h"
#include "game/ui/framework/upgrade_dialog.h"
#include "game/ui/framework/warning_menu.h"
#include "game/ui/map/area_stage.h"
#include "game/ui/map/drag_and_move_map.h"
#include "game/ui/map/main_menu.h"
#include "game/ui/menus/bank_menu.h"
#include "game/ui/menus/credits_menu.h"
#include "game/ui/menus/exit_menu.h"
#include "game/ui/menus/rate_menu.h"
#include "game/ui/menus/setting_menu.h"
#include "game/ui/menus/stage_menu.h"
#include "game/ui/widgets/button_sound.h"
#include "game/ui/widgets/count_down_ui.h"
#include "game/ui/widgets/grid.h"
#include "game/ui/widgets/list.h"
#include "game/ui/widgets/number_counter_effect.h"
#include "game/ui/widgets/star_anim_controller.h"
#include "game/ui/widgets/status_ui.h"
#include "game/ui/widgets/tele_type_effect.h"

// The types are template arguments, so each has to be declared at this point: a new component
// needs its header included above as well as its name in one of the lists.
void RegisterMenuComponents() {
  RegisterComponents<MenuManager, Dimmer, BaseMenu, DialogMenu, UpgradeDialog, WarningMenu>();
  RegisterComponents<AddComponent::List, AddComponent::ListItemBase, Grid, DynamicGrid>();
  RegisterComponents<TopBarMenu, NumberCounterEffect, CountDownUI, StatusUI, ToggleSwitch, StarAnimController,
                     TeleTypeEffect, ButtonSound>();
  RegisterComponents<MainMenu, DragAndMoveMap, AreaStage, AreaShop, AreaCinema, StageLockAnimation>();
  RegisterComponents<StageMenu, LevelButton, BankMenu, SettingMenu, ExitMenu, RateMenu, CreditsMenu>();
}
