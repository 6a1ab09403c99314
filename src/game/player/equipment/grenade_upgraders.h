#pragma once

#include "game/player/equipment/level_save_keys.h"
#include "game/player/equipment/upgrader.h"

// Grows a thrown item from its level-0 values. Every "percent" is a share from 0 to 1 that compounds at each level.
class ThrownItemUpgrader : public BaseUpgrader<BaseItemInfor> {
 public:
  void Describe(Fields& fields) override;

 private:
  void GetUpgradeInfor(BaseItemInfor& infor, int level) const final;

  float baseDamage = 100;
  float damPercentPlus = 0.01f;
  // Seconds that the slot recharges.
  float baseDelay = 2;
  float delayDecreasingPercent = 0.05f;
  // Seconds of freezing or burning.
  float baseDuration = 2;
  float durationIncreasingPercent = 0.05f;
  float baseRadius = 5;
  float radiusIncreasingPercent = 0.02f;
  std::vector<DisplaySprites> displaySpritesList;
};

// The thrown items that the store sells and the loadout carries: the grenades.
class BaseItemUpgrader : public ThrownItemUpgrader {};

class NormalGrenadeUpgrader : public BaseItemUpgrader {
  SaveKeys Keys() const override { return {EnumName(ItemLevelSaveKey::NOR_GRE_LEVEL), "NOR_GRE_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<NormalGrenadeInfor>(); }
};

class IceGrenadeUpgrader : public BaseItemUpgrader {
  SaveKeys Keys() const override { return {EnumName(ItemLevelSaveKey::ICE_GRE_LEVEL), "ICE_GRE_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<IceGrenadeInfor>(); }
};

class FireGrenadeUpgrader : public BaseItemUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return {EnumName(ItemLevelSaveKey::FIRE_GRE_LEVEL), "FIRE_GRE_UNLOCK"}; }
  Record NewInfor(int level) const override;

  // Seconds between the ticks of the fire, at every level.
  float baseFireRate = 0;
};

// Keeps a level and an unlock flag, but is neither sold nor carried.
class MeteorItemUpgrader : public ThrownItemUpgrader {
  SaveKeys Keys() const override { return {"METEO_LEVEL", "METEO_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<MeteorItemInfor>(); }
};
