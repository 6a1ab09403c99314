#pragma once

#include "engine/audio/sound.h"
#include "game/level/drops/drop_item_logic.h"
#include "game/level/drops/power_up_item.h"

// What a zombie leaves behind. A pickup collects itself: it lies a moment, takes effect and goes back to the pool.
class DroppingItem : public PowerUpItem {
 public:
  void Describe(Fields& fields) override;

  virtual DROPPING_ITEM Kind() const = 0;
  // What the drop table says it is worth; given right after it is activated.
  virtual void SetItemValue(float) {}

 protected:
  void OnEnable() override;
  virtual Routine Execute();

  Sound sound;

 private:
  // Seconds before it takes effect, and seconds that it stays afterwards.
  float intervalDelayUsing = 0;
  float lifeTime = 0;
};

class HealthDroppingItem : public DroppingItem {
 public:
  void Describe(Fields& fields) override;
  DROPPING_ITEM Kind() const override { return DROPPING_ITEM::HEALTH; }
  void Use() override;

 private:
  // A share of the maximum health.
  float bonusHeathPercent = 0.5f;
};

// Refills the carried guns the moment it appears.
class AmmoDroppingItem : public DroppingItem {
 public:
  void Describe(Fields& fields) override;
  DROPPING_ITEM Kind() const override { return DROPPING_ITEM::AMMO; }

 private:
  void OnEnable() override;

  // A share of a gun's starting clips, and for the launchers a share of their one clip.
  float bonusClipPercent = 0;
  float bonusAmmoInClipPercent = 0;
};

// Bursts into coins that share its value; what does not divide is lost.
class GoldDroppingItem : public DroppingItem {
 public:
  void Describe(Fields& fields) override;
  DROPPING_ITEM Kind() const override { return DROPPING_ITEM::GOLD; }
  void SetItemValue(float value) override { bonusGold = TruncateToInt(value); }
  void CreateCoinItems(int amount);

 private:
  Routine Execute() override;

  Template coinItemPrefab;
  int coinItemNumbers = 3;
  int bonusGold = 0;
  // Seconds that the emptied bag stays in sight.
  float burstDuration = 0;
};

// Flies to the ruby counter, as the Coin beside it.
class RubyDroppingItem : public DroppingItem {
 public:
  void Describe(Fields& fields) override;
  DROPPING_ITEM Kind() const override { return DROPPING_ITEM::RUBY; }
  void SetItemValue(float value) override { bonusRubys = TruncateToInt(value); }
  void Use() override;
  void MoveToRubyUI(Delegate<> callback);

 private:
  Routine Execute() override;
  void OnDisable() override;

  int bonusRubys = 0;
  int debt = 0;
};
