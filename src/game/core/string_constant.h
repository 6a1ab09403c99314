/*
 * Holds the wording of message boxes and the stage titles as compile-time constants, shared by
 * every source that includes it.
 */
#pragma once

// The fixed texts of dialogs and stages. "{0}" and "{1}" are for fmt::format.
namespace StringConstant {

inline constexpr char MES_GO_BANK[] = "You don't have enough gems!\nGo and buy some gems now?";
inline constexpr char MES_EXIT_TO_MENU[] = "You'll lost all gems and score on game!\nStill want to give up?";
// The argument fills the placeholder: formatted with 50, the second line reads "You earn 50
// golds!".
inline constexpr char MES_CINEMA_REWARDED[] = "Congratulation!\nYou earn {0} golds!";
inline constexpr char MES_CINEMA_OUT_OF_SERVICE[] = "We have run out of tickets.\nPlease come back tomorrow!";
inline constexpr char MES_CINEMA_NOT_COMPLETED[] = "You have to finish watching the movie\nto be rewarded!";
inline constexpr char MES_CINEMA_SHOW[] = "Watch a short video to earn {0} gold.";
inline constexpr char MES_REVIVE_REWARDED[] = "Congratulation!\nYou have successfully revived!";
// Golds come first and rubys second; swapping the arguments would still format, but with the
// amounts exchanged.
inline constexpr char MES_REWARD_BEGIN[] = "You are rewarded with {0} golds and {1} rubys";
inline constexpr char MES_REWARD_DOUBLE[] = "Congratulation!\nYou are rewarded with {0} golds and {1} rubys";
inline constexpr char MES_WEAPON_SLOT_FULL[] = "All weapon slots are full!\nUnequip one weapon for empty slot.";

// The numbers in these names start at 1, not 0.
inline constexpr char STAGE_TITLE_1[] = "MEGA MALL";
inline constexpr char STAGE_TITLE_2[] = "WALKING STREET";
inline constexpr char STAGE_TITLE_3[] = "AIRPORT";
inline constexpr char STAGE_TITLE_4[] = "MIAMI BEACH";
inline constexpr char STAGE_TITLE_5[] = "WHITE HOUSE";
inline constexpr char STAGE_TITLE_6[] = "STADIUM";

}  // namespace StringConstant
