#pragma once

#include "game/core/money_system.h"
#include "game/level/drops/power_up_item.h"

class IUnlockable {
 public:
  virtual ~IUnlockable() = default;
  virtual void Unlock() = 0;
};

// A power-up that stores a lasting cut in reload time. Unlocking needs the rubies, but leaves taking them to the
// caller.
class FastReloadingItem : public PowerUpItem, public IUnlockable {
 public:
  void Describe(Fields& fields) override;

  bool CanUnlock() const override;
  void Unlock() override;
  static float PersistentDecreasingPercent();
  static void SetPersistentDecreasingPercent(float value);

  ZxCoin cost;
  float decreasingPercent = 0.5f;
  Delegate<bool> OnUnlockCompleted;
};
