#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/equip/gear_picture.h"
#include "game/ui/equip/gear_stats.h"

class Animator;
struct OnWeaponEquipChange;

// The panel beside a grid that shows the chosen item: its picture, level and three stats, and the button that buys it.
// Its buttons only tell the screen, with the position of the item in the screen's list.
class ShopDetail : public Component {
 public:
  void Describe(Fields& fields) override;

  // Celebrates a purchase.
  void UpgradeTime();
  // The rows are 0, 1 and 2. A blank text changes nothing.
  ShopDetail& SetPowerTitle(std::size_t row, const std::string& text);
  Ref<Button> GetUgradeBtn() const { return btnUpgrade; }

  Delegate<int> onUpgradeButtonHandler;

 protected:
  using Titles = std::array<const char*, 3>;

  void OnCreate() override;
  virtual Titles PowerTitles() const = 0;

  // All but the stats.
  void ShowRecord(int shownPosition, const BaseInfor& infor, const DisplaySprites& pictures);
  void ShowPower(std::size_t row, float fill, const std::string& value);

  Ref<Button> btnUpgrade;
  int position = 0;

 private:
  struct PowerRow {
    void Describe(Fields& fields);

    Ref<Text> PowerTitle;
    Ref<Image> OldPowerLevel;
    Ref<Text> DeltaPowerLevel;
  };

  Ref<Text> weaponTitle;
  Ref<GearPicture> iconImage;
  Ref<Image> weaponLevel;
  std::vector<PowerRow> powers;
  Ref<Animator> detailAnimator;
};

// The icon of one thing that a gun may be able to do.
class WeaponSpecialSkillItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void Enable(bool enable) { iconImage->sprite = enable ? activeSprite : deActiveSprite; }
  void Active() { Enable(true); }
  void DeActive() { Enable(false); }

 private:
  Ref<Image> iconImage;
  Sprite activeSprite;
  Sprite deActiveSprite;
};

class WeaponSpecialSkillPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  void DeActiveAll();
  void CriticalHitEnable(bool enable) { criticalHit->Enable(enable); }
  void MultiEnemiesEnable(bool enable) { multiEnemies->Enable(enable); }
  void RadiusEnable(bool enable) { radius->Enable(enable); }

 private:
  void OnCreate() override { DeActiveAll(); }

  Ref<WeaponSpecialSkillItem> criticalHit;
  Ref<WeaponSpecialSkillItem> multiEnemies;
  Ref<WeaponSpecialSkillItem> radius;
};

// Adds the equip button and the gun's skills.
class WeaponShopDetail : public ShopDetail {
 public:
  void Describe(Fields& fields) override;

  void Show(int shownPosition, const BaseWeaponInfor& infor, bool isEquiped, bool isUnequipable);
  void ShowButtonEquip(bool isShow);
  Ref<Button> GetEquipBtn() const { return btnEquip; }

  Delegate<int> onEquipButtonHandler;

 private:
  void OnCreate() override;
  Titles PowerTitles() const override { return {"DA", "CS", "FR"}; }
  void HandleEquipChange(const OnWeaponEquipChange& change);
  void LabelEquipButton(bool isEquiped);

  Ref<Button> btnEquip;
  Ref<WeaponSpecialSkillPanel> weaponSpecialSkillPanel;
  bool isShowEquipButton = true;
  WEAPON_TYPE shownType{};
};

class ItemShopDetail : public ShopDetail {
 public:
  void Show(int shownPosition, const BaseItemInfor& infor);

 private:
  Titles PowerTitles() const override { return {"DA", "DU", "CD"}; }
};

// A power-up is equipped by being unlocked, and is never upgraded.
class PowerUpShopDetail : public ShopDetail {
 public:
  void Show(int shownPosition, const BaseBonusAttributeInfor& infor);

 private:
  Titles PowerTitles() const override { return {"HE", "SH", "RR"}; }
};
