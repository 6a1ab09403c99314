/*
 * Registers the components of a level in three groups: its flow, its intro and its drops. The
 * classes are passed as template arguments, so a new one needs its header included and its name in
 * a list.
 */
#include "game/level/drops/coins.h"
#include "game/level/drops/dropping_item_manager.h"
#include "game/level/drops/pickups.h"
#include "game/level/flow/combo_controller.h"
#include "game/level/flow/environment_manager.h"
#include "game/level/flow/game_level_controller.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/flow/kill_streak_system.h"
#include "game/level/intro/dialog_controller.h"
#include "game/level/intro/enemy_intro_manager.h"
#include "game/level/intro/environment_intro_manager.h"
#include "game/level/intro/intro_controller.h"

void RegisterLevelComponents() {
  RegisterComponents<GameLevelController, LevelDesign, LaneController, GamePlayManager, EnvironmentManager,
                     ComboController, KillStreakSystem>();
  RegisterComponents<IntroController, DialogController, DialogScript, DialogArrowScript, EnvironmentIntroManager,
                     EnemyIntroManager, EnemyIntroBehaviour>();
  // The shared base FlyingMoney is not listed; the classes built on it, Coin and CoinItemFly, are.
  RegisterComponents<DroppingItemManager, DroppingItemGenerator, HealthDroppingItem, AmmoDroppingItem, GoldDroppingItem,
                     RubyDroppingItem, Coin, CoinItemFly>();
}
