/*
 * Holds the analytics event names as constants, so that callers can share one spelling of each. A
 * name is either complete or a pattern whose numbered placeholders the caller fills in order, so a
 * change to the number of placeholders affects each place that formats it. A constant's own name
 * often differs from its text, so an event seen in a report is best looked up by its string.
 */
#pragma once

// The names of the analytics events. Those with placeholders are filled with fmt::format.
namespace FireBaseEvent {

// Being inline gives the program one copy of each array, however many sources include the header.
inline constexpr char EVENT_START_SCENE[] = "START_SCENE";
// Filled with 2 and 5 this gives START_LEVEL_2_5. Passing fewer arguments than there are
// placeholders is an error in fmt, while surplus ones are ignored.
inline constexpr char EVENT_START_GAME[] = "START_LEVEL_{0}_{1}";
inline constexpr char EVENT_END_STAGE_WIN[] = "SHOW_VICTORY";
inline constexpr char EVENT_END_STAGE_LOSE[] = "SHOW_GAMEOVER";
inline constexpr char EVENT_WIN_X2[] = "X2_VICTORY_{0}_{1}_{2}";
inline constexpr char EVENT_LOSE_X2[] = "X2_GAMEOVER_{0}_{1}_{2}";
inline constexpr char EVENT_DOUBLE_GOLD[] = "X2_MENU_{0}_{1}_{2}";
inline constexpr char EVENT_WIN_CLICK_X2[] = "CLICK_X2_VICTORY";
inline constexpr char EVENT_LOSE_CLICK_X2[] = "CLICK_X2_GAMEOVER";
inline constexpr char EVENT_END_STAGE_REVIVE[] = "SHOW_REVIVE";
inline constexpr char EVENT_REVIVE_BY_GEMS[] = "REVIVE_BY_GEMS_{0}";
// Takes three values, while the FTL and START patterns below take two, so one argument list does
// not fit them all.
inline constexpr char EVENT_REVIVE_BY_ADS[] = "REVIVE_BY_ADS_{0}_{1}_{2}";
inline constexpr char EVENT_REVIVE_BY_ADS_FTL[] = "REVIVE_BY_ADS_FTL_{0}_{1}";
inline constexpr char EVENT_REVIVE_BY_ADS_STARTED[] = "REVIVE_BY_ADS_START_{0}_{1}";
inline constexpr char EVENT_REVIVE_CLICK_GEMS[] = "REVIVE_CLICK_GEMS";
inline constexpr char EVENT_REVIVE_CLICK_ADS[] = "REVIVE_CLICK_ADS";
inline constexpr char EVENT_PLAYER_REVIVED[] = "PLAYER_REVIVED";
inline constexpr char EVENT_PAUSE[] = "PAUSE";
// Weapons, items and power-ups share the same two patterns, so only the value filled in tells them
// apart: two things with the same value would be counted as one event.
inline constexpr char EVENT_UNLOCK_WEAPON[] = "UNLOCK_{0}";
inline constexpr char EVENT_UPGRADE_WEAPON[] = "UPGRADE_{0}";
inline constexpr char EVENT_UNLOCK_ITEM[] = "UNLOCK_{0}";
inline constexpr char EVENT_UPGRADE_ITEM[] = "UPGRADE_{0}";
inline constexpr char EVENT_UNLOCK_POWERUP[] = "UNLOCK_{0}";
inline constexpr char EVENT_UPGRADE_POWERUP[] = "UPGRADE_{0}";
inline constexpr char EVENT_SHOW_SPLASH[] = "SHOW_SPLASH";
inline constexpr char EVENT_SHOW_MAINMENU[] = "SHOW_MAINMENU";
inline constexpr char EVENT_OPEN_MAIN_MENU[] = "MAIN_MENU_OPEN";
// The value goes in the middle here: 3 gives STAGE_3_OPEN.
inline constexpr char EVENT_OPEN_STAGE[] = "STAGE_{0}_OPEN";
inline constexpr char EVENT_OPEN_SETTINGS[] = "SETTING_OPEN";
inline constexpr char EVENT_OPEN_SHOP[] = "SHOP_OPEN";
inline constexpr char EVENT_OPEN_CINEMA[] = "CINEMA_OPEN";
inline constexpr char EVENT_CINEMA_START_MOVIE[] = "CINEMA_START_{0}_{1}";
inline constexpr char EVENT_CINEMA_COMPLETE_MOVIE[] = "CINEMA_COMPLETE_{0}_{1}";
inline constexpr char EVENT_CINEMA_QUIT_MOVIE[] = "CINEMA_QUIT_{0}_{1}";
inline constexpr char EVENT_CINEMA_FAIL_TO_LOAD[] = "CINEMA_FTL_{0}_{1}";
inline constexpr char EVENT_OPEN_BANK[] = "BANK_OPEN";
inline constexpr char EVENT_OPEN_DAILY_BONUS[] = "DAILY_BONUS_OPEN";
inline constexpr char EVENT_CLAIM_DAILY_BONUS[] = "DAILY_BONUS_CLAIM";
inline constexpr char EVENT_LOGIN_FACEBOOK[] = "LOGIN_FACEBOOK";
inline constexpr char EVENT_INVITE_FACEBOOK[] = "INVITE_FACEBOOK";
inline constexpr char EVENT_FTP_BANK_AUTO_SHOW[] = "FTP_BANK_AUTO_SHOW";
inline constexpr char EVENT_OPEN_QUEST[] = "QUEST_OPEN";
inline constexpr char EVENT_OPEN_EQUIP_FROM_STAGE[] = "EQUIP_OPEN_FROM_STAGE";
inline constexpr char EVENT_OPEN_EQUIP_FROM_MENU[] = "EQUIP_OPEN_FROM_MENU";
// The four exit-level events differ in how many values they take: three for DONE and FTL, two for
// START and none for SHOW.
inline constexpr char EVENT_ADS_DONE_FINISH_LEVEL[] = "ADS_DONE_EXIT_LEVEL_{0}_{1}_{2}";
inline constexpr char EVENT_ADS_START_FINISH_LEVEL[] = "ADS_START_EXIT_LEVEL_{0}_{1}";
inline constexpr char EVENT_ADS_SHOW_FINISH_LEVEL[] = "ADS_SHOW_EXIT_LEVEL";
inline constexpr char EVENT_ADS_FTL_FINISH_LEVEL[] = "ADS_FTL_EXIT_LEVEL_{0}_{1}_{2}";
inline constexpr char EVENT_EXIT[] = "EXIT_POPUP";
inline constexpr char EVENT_RATE[] = "RATE_POPUP";
inline constexpr char EVENT_DOUBLE[] = "DOUBLE_MENU";
inline constexpr char EVENT_EXIT_RATE_CLICK[] = "EXIT_RATE_CLICK";
inline constexpr char EVENT_RATE_MENU_CLICK[] = "RATE_MENU_CLICK";
inline constexpr char EVENT_DOUBLE_MENU_CLICK[] = "DOUBLE_MENU_CLICK";
inline constexpr char EVENT_RETRY[] = "GAME_RETRY";
inline constexpr char EVENT_NEXT_LEVEL[] = "GAME_NEXT_LEVEL";
inline constexpr char EVENT_MENU[] = "GAME_MENU";
inline constexpr char EVENT_START_MINIGAME[] = "START_MINIGAME";
inline constexpr char EVENT_END_MINIGAME[] = "END_MINIGAME";
inline constexpr char EVENT_ADS_DONE_FINISH_MINIGAME[] = "MINIGAME_DONE_SHOW_FINISH_{0}_{1}_{2}";
inline constexpr char EVENT_ADS_START_FINISH_MINIGAME[] = "MINIGAME_ADS_START_FINISH_{0}_{1}";
inline constexpr char EVENT_ADS_SHOW_FINISH_MINIGAME[] = "MINIGAME_ADS_SHOW_FINISH";
inline constexpr char EVENT_INTRO_START[] = "INTRO_START";
inline constexpr char EVENT_INTRO_END[] = "INTRO_END";
// Plain lower-case words with neither the EVENT_ prefix nor placeholders, unlike the event names
// above.
inline constexpr char STRING_NAME[] = "name";
inline constexpr char INT_LEVEL[] = "level";
inline constexpr char INT_STAGE[] = "stage";

}  // namespace FireBaseEvent
