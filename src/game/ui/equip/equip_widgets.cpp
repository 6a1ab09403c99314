/*
 * Draws the loadout's slots and the tabs above their lists. A slot stores the list position of its
 * item, or -1, and both Empty and Active go through Hold, which derives the slot's look from that
 * index. Clicking a tab switches off the others that share its tag and then shows its own page.
 */
#include "game/ui/equip/equip_widgets.h"

#include "game/ui/equip/gear_stats.h"

namespace {

constexpr Color kIdleTitleColor{0x4D / 255.f, 0x8B / 255.f, 0xB3 / 255.f};

}  // namespace

void EquipSlot::Describe(Fields& fields) {
  fields.Required("type", type);
  fields.Required("icon", icon);
  fields.Required("indicator", indicator);
  // A slot may lack a level bar, so Active and Hold test for it.
  fields.Optional("weaponLevel", weaponLevel);
  fields.Required("message", message);
  fields.Required("emptySprite", emptySprite);
  fields.Optional("emptyColor", emptyColor);
  fields.Optional("activeColor", activeColor);
  fields.State("itemIndex", itemIndex);
}

void EquipSlot::Empty() {
  Hold(-1, emptySprite);
  message->text = "EMPTY";
}

void EquipSlot::Active(int position, const BaseInfor& infor, const Sprite& sprite) {
  Hold(position, sprite);
  if (weaponLevel) weaponLevel->fill = GearStats::LevelFill(infor);
}

void EquipSlot::Hold(int position, const Sprite& sprite) {
  // Set first, because IsEmpty reads it in the lines below.
  itemIndex = position;
  icon->sprite = sprite;
  if (weaponLevel) weaponLevel->Object().Parent()->SetActive(!IsEmpty());
  message->Object().SetActive(IsEmpty());
  indicator->SetActive(!IsEmpty());
  GetComponent<Image>()->color = IsEmpty() ? emptyColor : activeColor;
}

void EquipTab::Describe(Fields& fields) {
  fields.Optional("tabPanel", tabPanel);
  fields.Required("backgroundActive", backgroundActive);
  fields.Required("backgroundDeActive", backgroundDeActive);
  fields.Optional("indicator", indicator);
  fields.Optional("iconActive", iconActive);
  fields.Optional("iconDeActive", iconDeActive);
  fields.Method("OnTabClick", &EquipTab::OnTabClick);
}

void EquipTab::OnTabClick() {
  for (const Ref<SceneObject>& other : FindAllWithTag(Object().tag)) {
    // Objects with the same tag but no EquipTab are passed over.
    if (const auto tab = other->GetComponent<EquipTab>(); tab && tab.Get() != this) tab->DeActiveTab();
  }
  ActiveTab();
}

void EquipTab::SetChosen(bool isChosen) {
  GetComponent<Image>()->sprite = isChosen ? backgroundActive : backgroundDeActive;
  Object().GetComponentInChildren<Text>()->color = isChosen ? Color::White() : kIdleTitleColor;
  if (tabPanel) tabPanel->SetActive(isChosen);
  // Without an icon for the new state, the indicator keeps the one it has.
  if (const Sprite& icon = isChosen ? iconActive : iconDeActive; indicator && icon) indicator->sprite = icon;
}
