/*
 * Routes ammunition events to the bar of the gun in hand. OnSwitch picks the bar by weapon type
 * and stores it together with the gun; the other event handlers and the reloading progress compare
 * their weapon with that gun and drop the rest. What passes goes on either as a number of rounds
 * or as a share of the clip.
 */
#include "game/ui/hud/ammunition_belt_bar.h"

#include "game/core/events.h"
#include "game/player/weapons/base_weapon.h"
#include "game/ui/hud/ammo_progress.h"

namespace {

// These show a number of rounds rather than a share of the clip.
bool CountsRounds(const BaseWeapon& gun) { return gun.type == WEAPON_TYPE::ROCKET || gun.type == WEAPON_TYPE::BLADE; }

}  // namespace

void AmmunitionBeltBar::Describe(Fields& fields) {
  fields.Required("ammoClipBars", ammoClipBars);
  fields.State("activeClipBar", activeClipBar);
}

void AmmunitionBeltBar::OnCreate() {
  EventManager::Instance().AddListener(this, &AmmunitionBeltBar::OnSwitch);
  EventManager::Instance().AddListener(this, &AmmunitionBeltBar::OnAmmoChange);
  EventManager::Instance().AddListener(this, &AmmunitionBeltBar::OnReloaded);
}

void AmmunitionBeltBar::OnSwitch(const Event_WeaponSwitching& event) {
  const auto bar = ammoClipBars.find(event.weapon->type);
  // A type with no bar leaves the previous bar and gun in place.
  if (bar == ammoClipBars.end()) return;
  if (activeClipBar) activeClipBar->Object().SetActive(false);
  activeClipBar = bar->second;
  activeClipBar->Object().SetActive(true);
  gunInHand = event.weapon;
  ShowRounds(gunInHand, gunInHand->currentAmmoInClip);
}

void AmmunitionBeltBar::OnAmmoChange(const Event_WeaponChangedAmmo& event) {
  ShowRounds(event.weapon, event.weapon->currentAmmoInClip);
}

void AmmunitionBeltBar::OnReloaded(const Event_WeaponReloaded& event) {
  // Passes the clip's full size, not the current count.
  ShowRounds(event.weapon, event.weapon->ammoInClip);
}

void AmmunitionBeltBar::ShowReloadingProgress(Ref<BaseWeapon> weapon, float progress, int ammo) {
  if (weapon == gunInHand && !CountsRounds(*weapon)) ShowShare(progress, ammo);
}

void AmmunitionBeltBar::ShowProgress(float progress) {
  if (activeClipBar) activeClipBar->ShowProgress(progress);
}

void AmmunitionBeltBar::ShowRounds(const Ref<BaseWeapon>& weapon, int loaded) {
  if (weapon != gunInHand) return;
  const auto rounds = static_cast<float>(loaded);
  if (CountsRounds(*weapon)) return ShowProgress(rounds);
  // 15 rounds in a clip of 30 give a share of 0.5.
  ShowShare(Fraction(rounds, static_cast<float>(weapon->ammoInClip)), weapon->RestClip());
}

void AmmunitionBeltBar::ShowShare(float share, int clips) {
  // The carbine never runs out, so it has no clips to count.
  if (gunInHand->type == WEAPON_TYPE::M4A1) return ShowProgress(share);
  // Needs no check of its own: the callers have matched the weapon with gunInHand, which OnSwitch
  // sets after the bar.
  activeClipBar->ShowProgress(share, clips);
}
