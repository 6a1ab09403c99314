/*
 * Names the component classes of the HUD and of the level-end screens to RegisterComponents, all
 * from one function. The calls are grouped by purpose and pass nothing to one another. The
 * includes supply the classes that they name.
 */
#include "game/ui/hud/ammo_progress.h"
#include "game/ui/hud/ammunition_belt_bar.h"
#include "game/ui/hud/bars.h"
#include "game/ui/hud/belt_panels.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/hud_effects.h"
#include "game/ui/hud/in_game_item_list.h"
#include "game/ui/hud/in_game_ui_handler.h"
#include "game/ui/hud/in_game_weapon_list.h"
#include "game/ui/hud/notifications.h"
#include "game/ui/hud/pause_menu.h"
#include "game/ui/hud/reward_score_float_ui.h"
#include "game/ui/hud/score_combo_effect.h"
#include "game/ui/hud/score_controller.h"
#include "game/ui/hud/wave_progress_bar.h"
#include "game/ui/level_end/double_reward_menu.h"
#include "game/ui/level_end/game_over_menu.h"
#include "game/ui/level_end/notification_victory.h"
#include "game/ui/level_end/revive_menu.h"
#include "game/ui/level_end/victory_menu.h"

void RegisterHudComponents() {
  RegisterComponents<GamePlayMenu, PlayerHealthBar, UIBossHealthBar, ProgressPartUI, WaveProgressBar,
                     ZombieDetectUIAnimation, UIHurtEffect, UIAutoFaceHorizontalMoveDirection,
                     UIImageAutoFadeOutDestroy>();
  // AmmoUIProgress and BaseBeltPanel are left out: their ShowProgress is pure virtual, so only
  // classes that derive from them can be instantiated.
  RegisterComponents<AmmunitionBeltBar, AmmoPercentProgress, AmmoTextProgress, LiquidPercentProgress, BeltBulletPanel,
                     BeltGasPanel, InGameWeaponList, InGameWeaponSlot, InGameItemList, InGameItemSlot,
                     InGameUIHandler>();
  RegisterComponents<ScoreController, ScoreComboEffect, RewardScoreFloatUI>();
  RegisterComponents<NotificationReadyGame, NotificationMenu, NotificationCallBackupMenu,
                     NotificationPaymentAutoHide>();
  // PauseMenu is grouped with the screens of the level's end, though GamePlayMenu opens it while
  // the level is still going.
  RegisterComponents<PauseMenu, ReviveMenu, DoubleRewardMenu, NotificationVictory, VictoryMenu, GameOverMenu>();
}
