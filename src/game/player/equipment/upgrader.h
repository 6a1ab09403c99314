#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/core/events.h"
#include "game/player/equipment/item_records.h"

// One item that can be owned: its prices, and its level and unlock flag, which live in the save and nowhere else.
class Upgrader : public Component {
 public:
  struct SaveKeys {
    std::string levelKey;
    std::string unlocKey;
  };

  void Describe(Fields& fields) override;

  virtual SaveKeys Keys() const = 0;
  int CurrentLevel() const;
  bool IsUnlock() const;
  bool CanUpgrade() const { return CurrentLevel() < maxLevel; }

  // Neither charges; the store does.
  void Unlock();
  // Does nothing to an item that is locked or at its top level.
  void Upgrade();

  // Compounds `rate` once a level. A negative one shrinks the value.
  static float GetUpgradeValueByRate(float baseValue, float rate, int level);

 protected:
  // What every record says.
  void FillInfor(BaseInfor& infor, int level) const;
  // The set tagged with that level, else the first; the last once the level is past the list's length.
  static DisplaySprites PicturesAt(const std::vector<DisplaySprites>& sets, int level);

 private:
  virtual void AnnounceUpgrade() const = 0;

  std::string title;
  // The step from level L costs L + 1 times this, times the multipliers.
  ZxCoin baseCost;
  float multiplierCostForGold = 1;
  float multiplierCostForRuby = 1;
  ZxCoin costToUnlock;
  int maxLevel = 6;
};

// An upgrader that describes its item, at any level, by a record of class T or of one derived from it.
template <class T>
class BaseUpgrader : public Upgrader {
 public:
  using Record = std::shared_ptr<T>;
  using ItemType = decltype(T::type);

  void Describe(Fields& fields) override {
    Upgrader::Describe(fields);
    fields.Required("type", type);
  }

  // Null for a negative level. One above the top still has a record.
  Record GetInfor(int level) const {
    if (level < 0) {
      Log::Error("level must be greater or equal zero!{}", level);
      return nullptr;
    }
    const Record infor = NewInfor(level);
    FillInfor(*infor, level);
    infor->type = type;
    GetUpgradeInfor(*infor, level);
    return infor;
  }
  Record GetCurrentInfor() const { return GetInfor(CurrentLevel()); }
  // For the builders, to which a negative level means the current one.
  Record GetInforOrCurrent(int level) const { return level < 0 ? GetCurrentInfor() : GetInfor(level); }

  ItemType type{};

 protected:
  // A record of the item's own class, with the values that only that class has.
  virtual Record NewInfor(int) const { return std::make_shared<T>(); }
  // Adds the values that the whole family has.
  virtual void GetUpgradeInfor(T&, int) const {}

  SaveKeys KeysFromType(const char* levelSuffix, const char* unlockSuffix) const {
    return {EnumName(type) + levelSuffix, EnumName(type) + unlockSuffix};
  }

 private:
  void AnnounceUpgrade() const final {
    GlobalEventsTrigger::TriggerEventOnUpgradeSuccess(CurrentLevel(), *GetCurrentInfor());
  }
};

// The first of these upgraders that is for the given type, or an empty Ref.
template <class Family>
Ref<Family> UpgraderWithType(const std::vector<Ref<Family>>& upgraders, typename Family::ItemType type) {
  const auto found = std::ranges::find_if(upgraders, [type](const Ref<Family>& each) { return each->type == type; });
  return found == upgraders.end() ? Ref<Family>() : *found;
}

template <class Family>
std::vector<typename Family::Record> CurrentRecords(const std::vector<Ref<Family>>& upgraders) {
  std::vector<typename Family::Record> records;
  for (const Ref<Family>& upgrader : upgraders) records.push_back(upgrader->GetCurrentInfor());
  return records;
}
