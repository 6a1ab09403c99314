/*
 * Fires weapons that hurt through a pulse they hold on to instead of through bullets. The first
 * shot creates the pulse as a child of the weapon, and later shots only activate it again. The
 * looping sound is started and stopped under the weapon's own Id. What a shot turns on stays on
 * until OnExitActiveState turns it off, so a subclass that overrides that method has to call the
 * HeldWeapon one as well.
 */
#include "game/player/weapons/held_weapons.h"

#include "game/core/sound/sound_manager.h"
#include "game/level/flow/environment_manager.h"
#include "game/player/bullets/bullet_pulses.h"

void HeldWeapon::Handle_Firing() {
  BaseWeapon::Handle_Firing();
  if (!pulse) SpawnChainsawBullet();
  pulse->Active();
}

// Not from the pool, which takes everything back when the hero dies.
void HeldWeapon::SpawnChainsawBullet() {
  // Asked for once, when the pulse is created. A flame thrower with several fire positions
  // therefore keeps the one picked here for as long as the pulse exists.
  const SceneObject& mount = PulseMount();
  const auto object = Instantiate(bulletPrefab, {.parent = Object()});
  object->SetPosition(mount.Position());
  object->SetRotation(mount.Rotation());
  pulse = object->GetComponent<BulletPulse>();
  pulse->SetAttributes(*this);
}

void HeldWeapon::PlaySoundShoot() {
  if (soundShoot) SoundManager::Instance()->PlayLoopSound(soundShoot, Id(), volumeScale);
}

void HeldWeapon::DisableAudioSource() {
  if (const auto sounds = SoundManager::Instance()) sounds->StopLoopSound(Id());
}

void HeldWeapon::OnExitActiveState() {
  DisableAudioSource();
  // There is no pulse yet if the trigger is let go before the first shot.
  if (pulse) pulse->DeActive();
}

void Weapon_ChainSaw::OnExitActiveState() {
  HeldWeapon::OnExitActiveState();
  StopShootingAnimation();
}

void Weapon_FlameThrower::Describe(Fields& fields) {
  HeldWeapon::Describe(fields);
  fields.Optional("lightPrefab", lightPrefab);
  fields.Optional("lightInformation", lightInformation);
  fields.Required("lightPosition", lightPosition);
}

void Weapon_FlameThrower::Handle_Firing() {
  HeldWeapon::Handle_Firing();
  SpawnLightTwink();
}

void Weapon_FlameThrower::SpawnLightTwink() {
  const auto environment = EnvironmentManager::Instance();
  if (!lightPrefab || !environment || environment->CurrentEnvironmentType() != EnvironmentType::Darkest) return;
  if (!lightTwink) lightTwink = Instantiate(lightPrefab)->GetComponent<LightTwinkle>();
  // The light is not parented to the weapon, so each shot moves it back to the nozzle before it is
  // started again.
  lightTwink->Object().SetPosition(lightPosition->Position());
  lightTwink->Init(lightInformation);
}

void Weapon_FlameThrower::OnExitActiveState() {
  HeldWeapon::OnExitActiveState();
  HideLightTwink();
}

void Weapon_FlameThrower::HideLightTwink() {
  if (lightTwink) lightTwink->Disable();
}
