#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

class BaseGrenade;

// One grenade's place on the HUD. Once it has recharged, a tap or the start of a drag takes the grenade in hand,
// and another tap puts it back.
class InGameItemSlot : public Component, public PointerDownHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  // Selected, and holding a grenade that is charged.
  bool IsActive() const { return isActive; }
  bool IsEnable() const { return isEnable; }

  // Gives it the grenade, which starts recharging.
  void Enable(int index, const BaseGrenade& grenade);
  void Disable();
  void Active();
  void DeActive();
  void PlayRecuperateEffect(float time);

  void OnItemSlotClick();
  void OnPointerDown(const PointerEvent&) override { wasActiveWhenPressed = isActive; }
  void OnBeginDrag(const PointerEvent&) override { Choose(); }
  void OnDrag(const PointerEvent&) override;

  Delegate<int> onItemSlotClickListener;

 private:
  void Choose();
  Routine ChooseAfterRelease();
  Routine Recharge(float time);
  void ShowLights(bool overlay, bool indicator);

  // The overlay that drains as the grenade recharges.
  Ref<Image> lightSprite;
  Ref<Image> itemIcon;
  Sprite defaultIcon;
  Ref<SceneObject> activeIndicator;
  bool isActive = false;
  bool isEnable = false;
  bool wasActiveWhenPressed = false;
  int pos = 0;
  RoutineHandle recharging;
};

// The row of grenade slots. A slot that is not there is ignored.
class InGameItemList : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetItemList(std::vector<Ref<BaseGrenade>> grenades);
  // Selects the slot, if it is charged, and has the hero aim its grenade.
  void Active(int slot);
  void PlayRecuperateEffect(int slot, float time);
  // Every grenade recharges from empty.
  void Reset();

  std::vector<Ref<InGameItemSlot>> itemSlots;

 private:
  Ref<InGameItemSlot> SlotAt(int slot) const;

  std::vector<Ref<BaseGrenade>> items;
};
