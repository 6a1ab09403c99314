/*
 * Sells a one-time cut in reload time. The value kept in the player prefs doubles as the mark that
 * it has been bought.
 */
#include "game/player/fast_reloading_item.h"

#include "game/core/player_prefs_manager.h"

void FastReloadingItem::Describe(Fields& fields) {
  fields.Optional("cost", cost);
  fields.Optional("decreasingPercent", decreasingPercent);
  PowerUpItem::Describe(fields);
}

bool FastReloadingItem::CanUnlock() const {
  // Any stored value above 0 counts as owned and refuses a second unlock.
  return PersistentDecreasingPercent() <= 0 && MoneySystem::Instance().GetCurrentRubys() >= cost.ruby;
}

void FastReloadingItem::Unlock() {
  if (!CanUnlock()) return;
  // Stored before the event fires, so its listeners already read the new cut.
  SetPersistentDecreasingPercent(decreasingPercent);
  OnUnlockCompleted(true);
}

float FastReloadingItem::PersistentDecreasingPercent() { return PlayerPrefsManager::GetFastReloadingValue(); }

void FastReloadingItem::SetPersistentDecreasingPercent(float value) {
  PlayerPrefsManager::SetFastReloadingValue(value);
}
