/*
 * Checks the wallet and the stored player preferences at the edges of their ranges and with
 * damaged data. The wallet tests gather events and reply codes into one list, which fixes their
 * relative order as well as their content. The preference tests overwrite the raw stored strings,
 * then read them back through the typed getters.
 */
#include "game/core/events.h"
#include "game/core/helpers/clocks.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/player/equipment/item_types.h"
#include "support/app_test.h"

namespace {

using namespace PlayerPrefsManager;
using testing::ElementsAre;

class Wallet : public AppTest {
 protected:
  Wallet() {
    // Done before the listeners are added, so the opening 1000 gold and 5 rubies leave no trace in
    // the story.
    wallet.AddZxCoin({1000, 5});
    EventManager::Instance().AddListener<OnGoldChange>([this](const OnGoldChange& change) {
      story.push_back(fmt::format("gold {} {}", change.changeAmounts, change.currentTotalGolds));
    });
    EventManager::Instance().AddListener<OnRubyChange>([this](const OnRubyChange& change) {
      story.push_back(fmt::format("ruby {} {}", change.changeAmounts, change.currentTotalRubys));
    });
  }

  MoneySystem& wallet = MoneySystem::Instance();
  std::vector<std::string> story;
  MoneySystem::Callback answer = [this](const Response& response) { story.push_back(std::to_string(response.status)); };
};

TEST_F(Wallet, ShortfallTakesNeitherCurrency) {
  // The gold would suffice but 10 rubies are more than 5, so the reply is 1 and nothing is taken.
  // The next call empties the rubies and leaves 200 gold, reporting gold, then ruby, then 0. From
  // that 200, 201 is refused and 200 is allowed.
  wallet.WithdrawZxCoin({800, 10}, answer);
  wallet.WithdrawZxCoin({800, 5}, answer);
  wallet.WithdrawGolds(201, answer);
  wallet.WithdrawGolds(200, answer);
  EXPECT_THAT(story, ElementsAre("1", "gold -800 200", "ruby -5 0", "0", "1", "gold -200 0", "0"));
}

TEST_F(Wallet, BalancesSaturateAndEventsCarryWhatWasAsked) {
  // 1000 + 2147483000 would pass the largest int, so the balance stops at 2147483647, and the ruby
  // balance stops at 0. The events still carry the full amount asked for.
  wallet.AddGolds(2147483000);
  wallet.AddRubys(-250);
  EXPECT_THAT(story, ElementsAre("gold 2147483000 2147483647", "ruby -250 0"));
  AddPlayerExp(2147483647);
  AddPlayerExp(1);
  EXPECT_EQ(GetPlayerExp(), 2147483647);
}

using PlayerState = AppTest;

TEST_F(PlayerState, ListsSkipPiecesThatAreNotNumbers) {
  SetEquipedWeapon({WEAPON_TYPE::M4A1, WEAPON_TYPE::ROCKET});
  EXPECT_EQ(GetString("EQUIPED_WEAPON"), "1/5/");
  // "2y" is dropped whole, not read as 2, and the empty piece between the slashes is dropped too.
  // Only 1 and 13 remain.
  SetString("EQUIPED_WEAPON", "1/x/2y//13/");
  EXPECT_THAT(GetEquipedWeapon(), ElementsAre(WEAPON_TYPE::M4A1, WEAPON_TYPE::TRIPPLE));
}

TEST_F(PlayerState, ADamagedLastLevelReadsAsAFreshOne) {
  SetLastFinishedLevelInfo({2, 5, 3, true});
  EXPECT_EQ(GetLastFinishedLevelInfo(), LastFinishedLevelInfo(2, 5, 3, true));
  // Empty text, text cut short, a root that is not an object and a field of the wrong type must
  // each give the default value.
  for (const char* damaged : {"", "{\"stage\":", "[]", "{\"stage\":\"two\"}"}) {
    SetString("LAST_FINISHED_LEVEL_INFO", damaged);
    EXPECT_EQ(GetLastFinishedLevelInfo(), LastFinishedLevelInfo()) << damaged;
  }
}

TEST_F(PlayerState, ValuesOutOfRangeAreRefusedOrClamped) {
  SetMusicVolume(1.5f);
  EXPECT_EQ(GetMusicVolume(), 1);
  EXPECT_TRUE(Logged("Music Volume out of range"));
  SetSoundVolume(0.5f);
  // The stored 0.5 survives, so a bad volume is refused, not clamped to 0. The stage below is
  // treated differently: 9 is clamped to 6.
  SetSoundVolume(-0.1f);
  EXPECT_EQ(GetSoundVolume(), 0.5f);
  EXPECT_TRUE(Logged("Sound Volume out of range"));
  SetSelectedStage(9);
  EXPECT_EQ(GetSelectedStage(), 6);
}

TEST_F(PlayerState, StoredTimeStampsAreExactToTheSecond) {
  // A 32-bit float cannot hold each whole second beyond 16,777,216, so a stamp kept in one could
  // miss the exact 21. Starting from three different times makes a lucky match less likely.
  for (int second = 0; second < 3; ++second) {
    SetLastX2Time(TimeUtilities::GetTotalSeconds2017());
    clock.Advance(21);
    EXPECT_EQ(TimeUtilities::GetTotalSeconds2017() - GetLastX2Time(), 21);
  }
}

}  // namespace
