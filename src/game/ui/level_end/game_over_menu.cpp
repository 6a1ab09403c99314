/*
 * Opens the lost-level screen with its loot and picks the analytics events for its video and menu
 * buttons.
 */
#include "game/ui/level_end/game_over_menu.h"

#include "game/services/fire_base_event.h"

void GameOverMenu::Show(int score, int gold, int ruby, bool isDoubledReward) {
  Open()->Init(score, gold, ruby, isDoubledReward);
}

void GameOverMenu::OnVideoClick() { RequestVideo(FireBaseEvent::EVENT_LOSE_CLICK_X2); }

void GameOverMenu::OnMenuClick() { LeaveForStageMenu(false, FireBaseEvent::EVENT_MENU); }
