/*
 * Fills the detail panels for guns, grenades and power-ups. Each Show first calls ShowRecord for
 * the shared part, picture, title, level bar and upgrade button, and then sets its own rows and
 * buttons, which may override what the shared part did. The panels buy and equip nothing
 * themselves: their buttons pass the shown position to handlers set from outside. The gun panel
 * also listens for equip changes to keep its button's label right.
 */
#include "game/ui/equip/shop_details.h"

#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/helpers/text.h"

using TextUtil::N0;
using TextUtil::N2;

namespace {

// Inactive children are included, so a hidden button can be labelled before it is shown.
void SetLabel(const Button& button, const char* text) {
  button.Object().GetComponentInChildren<Text>(Inactive::Include)->text = text;
}

}  // namespace

void ShopDetail::PowerRow::Describe(Fields& fields) {
  fields.Required("PowerTitle", PowerTitle);
  fields.Required("OldPowerLevel", OldPowerLevel);
  fields.Required("DeltaPowerLevel", DeltaPowerLevel);
}

void ShopDetail::Describe(Fields& fields) {
  fields.Required("weaponTitle", weaponTitle);
  fields.Required("iconImage", iconImage);
  fields.Required("weaponLevel", weaponLevel);
  fields.Required("btnUpgrade", btnUpgrade);
  fields.Required("powers", powers);
  fields.Optional("detailAnimator", detailAnimator);
}

void ShopDetail::OnCreate() {
  // The position is read at the click, so this one listener serves whichever record is shown then.
  btnUpgrade->onClick.Add(this, [this] { onUpgradeButtonHandler(position); });
  for (std::size_t row = 0; const char* title : PowerTitles()) SetPowerTitle(row++, title);
}

void ShopDetail::UpgradeTime() {
  if (detailAnimator) detailAnimator->SetTrigger("upgradeTime");
}

ShopDetail& ShopDetail::SetPowerTitle(std::size_t row, const std::string& text) {
  // An empty text keeps the title that the row already has. A row that does not exist makes at()
  // throw.
  if (!TextUtil::Empty(text)) powers.at(row).PowerTitle->text = text;
  return *this;
}

void ShopDetail::ShowRecord(int shownPosition, const BaseInfor& infor, const DisplaySprites& pictures) {
  // The buttons send this position to their handlers, so it has to change together with the
  // picture and texts.
  position = shownPosition;
  iconImage->Show(GearPicture::EquipSprite(pictures), infor.isUnlock, pictures.equipSpriteLocked);
  weaponTitle->text = infor.title;
  weaponLevel->fill = GearStats::LevelFill(infor);
  SetLabel(*btnUpgrade, infor.isUnlock ? "Upgrade" : "Unlock");
  // At the top level there is nothing left to buy, and the button stays visible but dead.
  btnUpgrade->interactable = infor.level < infor.maxLevel;
}

void ShopDetail::ShowPower(std::size_t row, float fill, const std::string& value) {
  // GearStats may give more than 1, as when a gun's damage exceeds the configured maximum, so the
  // bar is clamped here.
  powers.at(row).OldPowerLevel->fill = Clamp01(fill);
  powers.at(row).DeltaPowerLevel->text = value;
}

void WeaponSpecialSkillItem::Describe(Fields& fields) {
  fields.Required("iconImage", iconImage);
  fields.Required("activeSprite", activeSprite);
  fields.Required("deActiveSprite", deActiveSprite);
}

void WeaponSpecialSkillPanel::Describe(Fields& fields) {
  fields.Required("criticalHit", criticalHit);
  fields.Required("multiEnemies", multiEnemies);
  fields.Required("radius", radius);
}

void WeaponSpecialSkillPanel::DeActiveAll() {
  for (const auto& skill : {criticalHit, multiEnemies, radius}) skill->DeActive();
}

void WeaponShopDetail::Describe(Fields& fields) {
  ShopDetail::Describe(fields);
  fields.Required("btnEquip", btnEquip);
  fields.Required("weaponSpecialSkillPanel", weaponSpecialSkillPanel);
  fields.Optional("isShowEquipButton", isShowEquipButton);
}

void WeaponShopDetail::OnCreate() {
  ShopDetail::OnCreate();
  btnEquip->onClick.Add(this, [this] { onEquipButtonHandler(position); });
  EventManager::Instance().AddListener(this, &WeaponShopDetail::HandleEquipChange);
}

void WeaponShopDetail::Show(int shownPosition, const BaseWeaponInfor& infor, bool isEquiped, bool isUnequipable) {
  ShowRecord(shownPosition, infor, infor.displaySprites);
  shownType = infor.type;
  // A locked gun has no equip button, and neither has an equipped one that may not be taken off. A
  // gun that is not equipped does not depend on isUnequipable.
  btnEquip->Object().SetActive(infor.isUnlock && isShowEquipButton && (!isEquiped || isUnequipable));
  LabelEquipButton(isEquiped);

  ShowPower(0, GearStats::Damage(infor).fill, N0(infor.damage));
  ShowPower(1, GearStats::ClipSize(infor).fill, N0(infor.ammoInClip));
  // A negative rate is shown as 0, in line with the empty bar that Falling gives it.
  ShowPower(2, GearStats::FireRate(infor).fill, N2(std::max(infor.fireRate, 0.f)));
  weaponSpecialSkillPanel->CriticalHitEnable(infor.isCriticalHitAbility);
  weaponSpecialSkillPanel->MultiEnemiesEnable(infor.isMultiEnemiesAbility);
  weaponSpecialSkillPanel->RadiusEnable(infor.isRadiusAbility);
}

void WeaponShopDetail::ShowButtonEquip(bool isShow) {
  // Kept for later calls of Show, which would otherwise bring the button back with the next gun.
  isShowEquipButton = isShow;
  btnEquip->Object().SetActive(isShow);
}

void WeaponShopDetail::HandleEquipChange(const OnWeaponEquipChange& change) {
  // The event may concern a gun other than the one on display, whose label must then stay as it
  // is.
  if (change.weaponInfor.type == shownType) LabelEquipButton(change.isEquiped);
}

void WeaponShopDetail::LabelEquipButton(bool isEquiped) { SetLabel(*btnEquip, isEquiped ? "Unequip" : "Equip"); }

void ItemShopDetail::Show(int shownPosition, const BaseItemInfor& infor) {
  ShowRecord(shownPosition, infor, infor.displaySprites);
  ShowPower(0, GearStats::Damage(infor).fill, N0(infor.damage));
  // A frag grenade is over when it lands: it has no duration to give a figure.
  ShowPower(1, GearStats::Duration(infor).fill, infor.duration > 0 ? N2(infor.duration) : "none");
  // As with the fire rate, a shorter delay makes a longer bar.
  ShowPower(2, GearStats::CoolDown(infor).fill, N2(std::max(infor.delay, 0.f)));
}

void PowerUpShopDetail::Show(int shownPosition, const BaseBonusAttributeInfor& infor) {
  ShowRecord(shownPosition, infor, infor.displaySprites);
  // Has to follow ShowRecord, which enables the button by level alone. A power-up is unlocked once
  // and not upgraded here, so owning it disables the button and replaces its label.
  btnUpgrade->Object().SetActive(infor.level < infor.maxLevel);
  btnUpgrade->interactable = !infor.isUnlock;
  if (infor.isUnlock) SetLabel(*btnUpgrade, "Equiped");

  const float share = infor.decreasingReloadingPercent;
  ShowPower(0, GearStats::Health(infor).fill, "+" + N0(infor.bonusHealth));
  ShowPower(1, GearStats::Shield(infor).fill, "+" + N0(infor.bonusShield));
  // The text gives the difference from the configured rate: a share of 0.8 against a rate of 1
  // shows minus 0.2 seconds. A share of 0 means no effect and reads "+0".
  ShowPower(2, GearStats::ReloadRate(infor).fill,
            share > 0 ? N2(share - GameConfig::Instance().maxPowerUpReloadRate) + "s" : "+0");
}
