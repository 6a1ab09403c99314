/*
 * Keeps an item's level and unlock flag in the player prefs and works out its prices and
 * level-dependent values. Nothing is cached, so a change to the save shows at the next query.
 */
#include "game/player/equipment/upgrader.h"

#include "game/core/player_prefs_manager.h"

namespace {

// Base price 100, multiplier 1.5 and level 2 give 100 * 3 * 1.5 = 450; a fraction is dropped.
int PriceAt(int basePrice, float multiplier, int level) {
  return TruncateToInt(multiplier * static_cast<float>(basePrice * (level + 1.0)));
}

}  // namespace

void Upgrader::Describe(Fields& fields) {
  fields.Optional("title", title);
  fields.Optional("baseCost", baseCost);
  fields.Optional("multiplierCostForGold", multiplierCostForGold);
  fields.Optional("multiplierCostForRuby", multiplierCostForRuby);
  fields.Optional("costToUnlock", costToUnlock);
  fields.Optional("maxLevel", maxLevel);
}

// A saved 9 with a maxLevel of 6 reads as 6.
int Upgrader::CurrentLevel() const { return std::clamp(PlayerPrefsManager::GetInt(Keys().levelKey), 0, maxLevel); }

bool Upgrader::IsUnlock() const { return PlayerPrefsManager::GetInt(Keys().unlocKey) == 1; }

void Upgrader::Unlock() { PlayerPrefsManager::SetInt(Keys().unlocKey, 1); }

void Upgrader::Upgrade() {
  if (!IsUnlock()) return Log::Warning("this weapon is locking");
  if (!CanUpgrade()) return Log::Warning("can't upgrade more");
  // Saved before the announcement, which reads the new level back from the save.
  PlayerPrefsManager::SetInt(Keys().levelKey, CurrentLevel() + 1);
  AnnounceUpgrade();
}

float Upgrader::GetUpgradeValueByRate(float baseValue, float rate, int level) {
  float value = baseValue;
  // Stops as soon as the value has settled, however high the level.
  for (int step = 0; step < level && value * (1 + rate) != value; ++step) value *= 1 + rate;
  return value;
}

void Upgrader::FillInfor(BaseInfor& infor, int level) const {
  infor.title = title;
  infor.level = level;
  infor.maxLevel = maxLevel;
  infor.isUnlock = IsUnlock();
  infor.costToUnlock = costToUnlock;
  infor.cost = {PriceAt(baseCost.gold, multiplierCostForGold, level),
                PriceAt(baseCost.ruby, multiplierCostForRuby, level)};
}

// With sets tagged 0, 1 and 4, level 1 finds its own, level 2 falls back to the first, and levels
// from 3 up take the last.
DisplaySprites Upgrader::PicturesAt(const std::vector<DisplaySprites>& sets, int level) {
  if (sets.empty()) return {};
  if (level == 0) return sets.front();
  if (level >= std::ssize(sets)) return sets.back();
  const auto tagged = std::ranges::find(sets, level, &DisplaySprites::level);
  return tagged == sets.end() ? sets.front() : *tagged;
}
