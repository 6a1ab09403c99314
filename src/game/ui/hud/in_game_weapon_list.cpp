/*
 * Runs the gun slots of the HUD. The list hands each gun to the slot with the same index, and a
 * click on a filled, unselected slot sends that index back to InGameWeaponList::Active. That
 * clears the old selection, lights the new slot and has the player controller switch guns. Unlike
 * grenades, guns are ready as soon as they are dealt.
 */
#include "game/ui/hud/in_game_weapon_list.h"

#include "engine/ui/button.h"
#include "game/player/player_controller.h"
#include "game/player/weapons/base_weapon.h"

void InGameWeaponSlot::Describe(Fields& fields) {
  fields.Required("lightSprite", lightSprite);
  fields.Required("weaponIcon", weaponIcon);
  fields.Required("defaultIcon", defaultIcon);
  fields.State("isActive", isActive);
  fields.State("isEnable", isEnable);
}

void InGameWeaponSlot::OnCreate() { GetComponent<Button>()->onClick.Add(this, &InGameWeaponSlot::OnWeaponSlotClick); }

void InGameWeaponSlot::Enable(int index, const BaseWeapon& weapon) {
  Log::Info("enable weapon = {}", index);
  pos = index;
  isEnable = true;
  weaponIcon->sprite = weapon.displaySprites.equipSprite;
  // Disable leaves isActive alone, so a selected slot that is emptied and refilled lights up again
  // here.
  lightSprite->SetActive(isActive);
  GetComponent<Button>()->interactable = true;
}

void InGameWeaponSlot::Disable() {
  Log::Info("disable weapon");
  isEnable = false;
  weaponIcon->sprite = defaultIcon;
  lightSprite->SetActive(false);
  GetComponent<Button>()->interactable = false;
}

void InGameWeaponSlot::Active() {
  Log::Info("active weapon");
  isActive = true;
  lightSprite->SetActive(true);
}

void InGameWeaponSlot::DeActive() {
  Log::Info("deactive weapon");
  isActive = false;
  lightSprite->SetActive(false);
}

void InGameWeaponSlot::OnWeaponSlotClick() {
  // Clicking the gun already selected does not switch to it a second time.
  if (isEnable && !isActive) onWeaponSlotClickListener(pos);
}

void InGameWeaponList::Describe(Fields& fields) {
  fields.Required("weaponSlots", weaponSlots);
  fields.Optional("weapons", weapons);
}

void InGameWeaponList::OnStart() {
  // Guns set through the described field are dealt here. The parameter is a copy, so moving it
  // back into the same field is harmless.
  if (!weapons.empty()) SetWeaponList(weapons);
}

void InGameWeaponList::SetWeaponList(std::vector<Ref<BaseWeapon>> guns) {
  weapons = std::move(guns);
  for (const auto& slot : weaponSlots) slot->Disable();
  for (int i = 0; i < std::min(std::ssize(weapons), std::ssize(weaponSlots)); ++i) {
    if (!weapons[i]) continue;
    weaponSlots[i]->Enable(i, *weapons[i]);
    weaponSlots[i]->onWeaponSlotClickListener = {this, &InGameWeaponList::Active};
  }
}

void InGameWeaponList::Active(int slot) {
  Log::Info("active weapon {}", slot);
  // The range is tested first, since the last test indexes the row.
  if (slot < 0 || slot >= std::ssize(weaponSlots) || !weaponSlots[slot]->IsEnable()) return;
  for (const auto& each : weaponSlots) {
    if (each->IsActive()) each->DeActive();
  }
  weaponSlots[slot]->Active();
  if (const Ref<PlayerController> player = FindFirst<PlayerController>()) player->SwitchGun(slot);
}
