/*
 * Passes balance reads and credits to PlayerPrefsManager and keeps no copy of a balance here. A
 * withdrawal checks the balance, adds the negated amount and then answers the callback.
 */
#include "game/core/money_system.h"

#include "game/core/player_prefs_manager.h"

int MoneySystem::GetCurrentGolds() const { return PlayerPrefsManager::GetGolds(); }
int MoneySystem::GetCurrentRubys() const { return PlayerPrefsManager::GetRubys(); }

void MoneySystem::AddGolds(int amounts) { PlayerPrefsManager::AddGolds(amounts); }
void MoneySystem::AddRubys(int amounts) { PlayerPrefsManager::AddRubys(amounts); }

void MoneySystem::AddZxCoin(ZxCoin coin) {
  if (coin.gold > 0) AddGolds(coin.gold);
  if (coin.ruby > 0) AddRubys(coin.ruby);
}

void MoneySystem::WithdrawGolds(int amount, const Callback& onWithdrawCompleted) {
  if (GetCurrentGolds() < amount) return onWithdrawCompleted({STATUS_NOT_ENOUGH});
  AddGolds(-amount);
  onWithdrawCompleted({STATUS_SUCCESS});
}

void MoneySystem::WithdrawRubys(int amount, const Callback& onWithdrawCompleted) {
  if (GetCurrentRubys() < amount) return onWithdrawCompleted({STATUS_NOT_ENOUGH});
  AddRubys(-amount);
  onWithdrawCompleted({STATUS_SUCCESS});
}

// Both currencies are checked before either is touched, so a price of 100 gold and 5 ruby against
// 500 and 3 takes nothing. A part priced 0 still raises its event, with amount 0.
void MoneySystem::WithdrawZxCoin(ZxCoin price, const Callback& onWithdrawCompleted) {
  if (GetCurrentGolds() < price.gold || GetCurrentRubys() < price.ruby) return onWithdrawCompleted({STATUS_NOT_ENOUGH});
  AddGolds(-price.gold);
  AddRubys(-price.ruby);
  onWithdrawCompleted({STATUS_SUCCESS});
}
