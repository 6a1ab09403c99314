#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/player/equipment/item_records.h"

// One place in the loadout, on an object with an Image and a Button.
class EquipSlot : public Component {
 public:
  enum class SlotType { WEAPON, EXPLOSION, POWERUP };

  void Describe(Fields& fields) override;

  void Empty();
  // `position` is the item's in its tab's list.
  void Active(int position, const BaseInfor& infor, const Sprite& sprite);
  void OnClick(Delegate<> action) { GetComponent<Button>()->onClick.Add(std::move(action)); }

  bool IsEmpty() const { return itemIndex < 0; }
  int ItemIndex() const { return itemIndex; }
  SlotType GetType() const { return type; }

 private:
  void Hold(int position, const Sprite& sprite);

  SlotType type = SlotType::WEAPON;
  Ref<Image> icon;
  Ref<SceneObject> indicator;
  // Its parent is the bar's frame.
  Ref<Image> weaponLevel;
  Ref<Text> message;
  Sprite emptySprite;
  Color emptyColor;
  Color activeColor;
  int itemIndex = -1;
};
ENUM_NAMES(EquipSlot::SlotType, WEAPON, EXPLOSION, POWERUP)

// A tab and the page that it shows. The tabs that exclude each other share their object's tag.
class EquipTab : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnTabClick();
  void ActiveTab() { SetChosen(true); }
  void DeActiveTab() { SetChosen(false); }

 private:
  void SetChosen(bool isChosen);

  Ref<SceneObject> tabPanel;
  Sprite backgroundActive;
  Sprite backgroundDeActive;
  Ref<Image> indicator;
  Sprite iconActive;
  Sprite iconDeActive;
};
