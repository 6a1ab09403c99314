/*
 * Registers the component types of the progression features, with one call each for quests, the
 * daily bonus, the cinema, the tutorial, dialogue and purchases.
 */
#include "game/progression/cinema.h"
#include "game/progression/daily_bonus_menu.h"
#include "game/progression/dialogue/dialogue_starters.h"
#include "game/progression/first_time_offer.h"
#include "game/progression/in_app_purchase_manager.h"
#include "game/progression/quests/game_quest_manager.h"
#include "game/progression/quests/quest_menu.h"
#include "game/progression/quests/quest_notices.h"
#include "game/progression/tutorial/tut_steps.h"
#include "game/progression/tutorial/tutorial_manager.h"

void RegisterProgressionComponents() {
  RegisterComponents<GameQuestManager, QuestGameGenerator, QuestMenu, ListQuestItem, QuestRewardPopup,
                     QuestNotificationAnimationController>();
  // DailyBonus has a Describe of its own but is a plain struct and not a Component, so it does not
  // belong in this list.
  RegisterComponents<DailyBonusMenu, DailyBonusAnim, DailyBonusItem, DailyBonusController>();
  // The rest of the cinema is free functions, which have nothing to register.
  RegisterComponents<RewardedVideoPack, CinemaMenu>();
  RegisterComponents<TutorialManager, TutChain, ButtonTut, FingerButtonTut, FingerTut, PlayerTouchTut, UseItemTut>();
  RegisterComponents<DialogueSystem, DialogueManager, DialogueTrigger, DialogueController, Dialogue>();
  RegisterComponents<PackButton, FirstTimePurchasePanel, FirstTimePurchaseCountDownController, PurchaseDialog>();
}
