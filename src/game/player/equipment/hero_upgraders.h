#pragma once

#include "game/player/equipment/upgrader.h"

// The upgraders of the hero himself: his attributes, his power-ups and what he sees by in the dark. Every "percent" and
// "rate" is a share from 0 to 1 that compounds at each level.

class BaseAttributeUpgrader : public BaseUpgrader<BaseAttributeInfor> {};

class HealthUpgrader : public BaseAttributeUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return {"HEALTH_LEVEL", "HEALTH_UNLOCK"}; }
  Record NewInfor(int level) const override;

  float baseHealth = 0;
  float healthIncreasingPercent = 0;
};

class ShieldUpgrader : public BaseAttributeUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return {"SHIELD_LEVEL", "SHIELD_UNLOCK"}; }
  Record NewInfor(int level) const override;

  float baseShield = 0;
  float shieldIncreasingPercent = 0;
};

class ReloadingTimeUpgrader : public BaseAttributeUpgrader {
  SaveKeys Keys() const override { return {"RELOAD_TIME_LEVEL", "RELOAD_TIME_UNLOCK"}; }
};

// A power-up that adds health, shield or a faster reload.
class BaseBonusAttributeUpgrader : public BaseUpgrader<BaseBonusAttributeInfor> {
 public:
  void Describe(Fields& fields) override;

 private:
  struct Bonuses {
    void Describe(Fields& fields);

    float bonusHealth = 0;
    float bonusShield = 0;
    float decreasingReloadingPercent = 0;
  };

  SaveKeys Keys() const override { return KeysFromType("_ATTRIBUTE_LEVEL", "_ATTRIBUTE_UNLOCK"); }
  void GetUpgradeInfor(BaseBonusAttributeInfor& infor, int level) const final;

  Bonuses baseBonusAttributes;
  float increasingHealthPercent = 0;
  float increasingShieldPercent = 0;
  float increasingReduceReloadPercent = 0;
  std::vector<DisplaySprites> displaySpritesList;
};

// A power-up that also says which barricade the hero stands behind.
class BarrierUpgrader : public BaseBonusAttributeUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return KeysFromType("_BARRIER_LEVEL", "_BARRIER_UNLOCK"); }
  Record NewInfor(int level) const override;

  std::vector<BarrierLevelInfor> barrierLevelInfors;
};

// A vision item. It is only ever unlocked, so its levels have no price.
class BaseItemVisionUpgrader : public BaseUpgrader<BaseItemVisionInformation> {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return KeysFromType("VISION_LEVEL_KEY", "VISON_UNLOCK_KEY"); }
  void GetUpgradeInfor(BaseItemVisionInformation& infor, int level) const final;

  float baseEnergyMax = 1;
  float increasingMaxEnergyRate = 0.1f;
  // Both in a tick of 0.1 s.
  float baseEnergyDecay = 0.5f;
  float decreaseEnergyDecayPercent = 0.02f;
  float baseEnergyRecover = 0.25f;
  float increaseEnergyRecoverPercent = 0.02f;
  std::vector<DisplaySprites> displaySpritesList;
};

class FlashLightUpgrader : public BaseItemVisionUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  Record NewInfor(int level) const override;

  float baseFlashLightFar = 10;
  float increasingFlashLightFar = 0.1f;
  float baseFlashLightWidth = 10;
  float increasingFlashLightWidth = 0.1f;
};

class NightVisionUpgrader : public BaseItemVisionUpgrader {
  Record NewInfor(int) const override { return std::make_shared<NightVisionInfor>(); }
};
