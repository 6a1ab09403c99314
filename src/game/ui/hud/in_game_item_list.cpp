/*
 * Runs the grenade slots of the HUD. The list deals grenades out by index, and each slot then
 * recharges in its own routine, which sets isEnable when it finishes. A tap or drag on a charged
 * slot sends its index through onItemSlotClickListener to InGameItemList::Active, which moves the
 * selection and has the player controller switch grenades.
 */
#include "game/ui/hud/in_game_item_list.h"

#include "engine/input/gestures.h"
#include "game/core/events.h"
#include "game/player/grenades/base_grenade.h"
#include "game/player/player_controller.h"

void InGameItemSlot::Describe(Fields& fields) {
  fields.Required("lightSprite", lightSprite);
  fields.Required("itemIcon", itemIcon);
  fields.Required("defaultIcon", defaultIcon);
  fields.Required("activeIndicator", activeIndicator);
  fields.State("isActive", isActive);
  fields.State("isEnable", isEnable);
  fields.Method("OnItemSlotClick", &InGameItemSlot::OnItemSlotClick);
}

void InGameItemSlot::Enable(int index, const BaseGrenade& grenade) {
  pos = index;
  itemIcon->sprite = grenade.displaySprites.inGameSprite;
  lightSprite->sprite = grenade.displaySprites.inGameSpriteInactive;
  PlayRecuperateEffect(grenade.delay);
}

void InGameItemSlot::Disable() {
  // A recharge left running would enable the emptied slot when it finished.
  recharging.Stop();
  isEnable = false;
  itemIcon->sprite = defaultIcon;
  DeActive();
}

void InGameItemSlot::Active() {
  isActive = true;
  // Recharge has drained the fill, so it is restored for the overlay to show.
  lightSprite->fill = 1;
  ShowLights(true, true);
}

void InGameItemSlot::DeActive() {
  isActive = false;
  ShowLights(false, false);
}

void InGameItemSlot::PlayRecuperateEffect(float time) {
  // Recharging also drops the selection, so a slot has to be chosen again afterwards.
  isActive = isEnable = false;
  recharging.Stop();
  recharging = StartRoutine(Recharge(time));
}

Routine InGameItemSlot::Recharge(float time) {
  ShowLights(true, false);
  for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
    // With a time of 2, the fill is 0.75 after half a second. A time of 0 never enters the loop,
    // so nothing is divided by it and the slot is charged at once.
    lightSprite->fill = 1 - elapsed / time;
    co_await NextFrame();
  }
  isEnable = true;
  ShowLights(false, true);
  GlobalEventsTrigger::TriggerEventGrenadeFullCharged(this);
}

void InGameItemSlot::OnItemSlotClick() {
  // Judged by the state at pointer down, because the release may already have changed isActive. A
  // tap on a selected slot must not select it again.
  if (!wasActiveWhenPressed) StartRoutine(ChooseAfterRelease());
}

// To the hero, a release on the slot puts the grenade back, so he must have seen this tap's before he is given it.
Routine InGameItemSlot::ChooseAfterRelease() {
  // Waits for at least one end of frame, then for as long as the release is still the current
  // gesture.
  do co_await EndOfFrame();
  while (Gestures::Current() && Gestures::Current()->kind != GestureKind::UpOverUi);
  Choose();
}

void InGameItemSlot::Choose() {
  if (isEnable) onItemSlotClickListener(pos);
}

void InGameItemSlot::OnDrag(const PointerEvent&) {
  if (isEnable) ShowLights(true, false);
}

void InGameItemSlot::ShowLights(bool overlay, bool indicator) {
  lightSprite->Object().SetActive(overlay);
  activeIndicator->SetActive(indicator);
}

void InGameItemList::Describe(Fields& fields) { fields.Required("itemSlots", itemSlots); }

void InGameItemList::SetItemList(std::vector<Ref<BaseGrenade>> grenades) {
  items = std::move(grenades);
  for (const auto& slot : itemSlots) slot->Disable();
  Reset();
}

void InGameItemList::Reset() {
  // The shorter row sets the limit: four grenades on three slots fill slots 0 to 2.
  for (int i = 0; i < std::min(std::ssize(items), std::ssize(itemSlots)); ++i) {
    if (!items[i]) continue;
    itemSlots[i]->onItemSlotClickListener = {this, &InGameItemList::Active};
    itemSlots[i]->Enable(i, *items[i]);
  }
}

void InGameItemList::Active(int slot) {
  const Ref<InGameItemSlot> chosen = SlotAt(slot);
  if (!chosen || !chosen->IsEnable()) return;
  // The chosen slot is cleared too if it was selected, and lit again below.
  for (const auto& each : itemSlots) {
    if (each->IsActive()) each->DeActive();
  }
  chosen->Active();
  if (const Ref<PlayerController> player = FindFirst<PlayerController>()) player->SwitchGrenade(slot, chosen->Object());
}

void InGameItemList::PlayRecuperateEffect(int slot, float time) {
  if (const Ref<InGameItemSlot> thrown = SlotAt(slot)) thrown->PlayRecuperateEffect(time);
}

Ref<InGameItemSlot> InGameItemList::SlotAt(int slot) const {
  return slot >= 0 && slot < std::ssize(itemSlots) ? itemSlots[slot] : Ref<InGameItemSlot>();
}
