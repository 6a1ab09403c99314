/*
 * Drives a gun through four states: idle, firing, out of ammo and reloading. Active chooses among
 * the last three from two counters: currentAmmo is everything carried, including the loaded clip,
 * and currentAmmoInClip is the loaded part, so a shot lowers both. While firing, the step handler
 * shoots at the set rate until a counter runs out and then asks Active for the next state.
 * Reloading and running dry are timed by routines that put the gun back to idle, and the exit
 * handlers clear up even when these are cut short.
 */
#include "game/player/weapons/base_weapon.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/core/events.h"
#include "game/core/helpers/motion.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/hud/ammunition_belt_bar.h"
#include "game/ui/hud/notifications.h"

namespace {

constexpr char noAmmoText[] = "OUT OF AMMO";
constexpr char reloadingText[] = "RELOADING";
constexpr int kReloadSteps = 20;
constexpr float kDryFireSeconds = 0.5f;

}  // namespace

void BaseWeapon::Describe(Fields& fields) {
  AbstractFSMBehaviour::Describe(fields);
  fields.Required("bulletPrefab", bulletPrefab);
  fields.Required("firePositions", firePositions);
  fields.Required("layerMaskCollider", layerMaskCollider);
  fields.Optional("type", type);
  fields.Optional("title", title);
  fields.Optional("damage", damage);
  fields.Optional("fireRate", fireRate);
  fields.Optional("criticalChance", criticalChance);
  fields.Optional("criticalMulti", criticalMulti);
  fields.Optional("maxClip", maxClip);
  fields.Optional("ammoInClip", ammoInClip);
  fields.Optional("ammoMinusPerShoot", ammoMinusPerShoot);
  fields.Optional("displaySprites", displaySprites);
  fields.Optional("speedBullet", speedBullet);
  fields.Optional("damageWeaponType", damageWeaponType);
  fields.Optional("damageType", damageType);
  fields.Optional("shootThroughMax", shootThroughMax);
  fields.Optional("intervalReloading", intervalReloading);
  fields.Optional("intervalOutOfAmmoText", intervalOutOfAmmoText);
  fields.Optional("muzzlePrefab", muzzlePrefab);
  fields.Optional("muzzlePosition", muzzlePosition);
  fields.Optional("shotParticles", shotParticles);
  fields.Optional("soundShoot", soundShoot);
  fields.Optional("volumeScale", volumeScale);
  fields.Optional("noAmmoSound", noAmmoSound);
  fields.Optional("reloadingSound", reloadingSound);
  fields.State("currentAmmo", currentAmmo);
  fields.State("currentAmmoInClip", currentAmmoInClip);
}

void BaseWeapon::Validate() {
  // Muzzle flashes take firePositions.front() and the animations use the animator without testing
  // them, relying on this check.
  if (firePositions.empty() || !GetComponent<Animator>()) {
    throw std::invalid_argument("a gun needs a fire position and an Animator");
  }
}

void BaseWeapon::OnCreate() { animator = GetComponent<Animator>(); }

void BaseWeapon::InitStates() {
  RegisterState(stateActive, &BaseWeapon::OnEnter_Active, &BaseWeapon::OnDuring_Active, &BaseWeapon::OnExitActiveState);
  RegisterState(stateInActive);
  RegisterState(stateOutAmmo, &BaseWeapon::OnEnterOutAmmoState, nullptr, &BaseWeapon::OnExitOutAmmoState);
  RegisterState(stateReloading, &BaseWeapon::OnEnterReloading, nullptr, &BaseWeapon::OnExitReloading);
  SwitchState(stateInActive);
}

void BaseWeapon::OnDisable() {
  // Unlike DeActive, this also breaks off a reload. The exit handler stops the routine, so the gun
  // does not refill while put away.
  SwitchState(stateInActive);
  if (std::exchange(isNoticeUp, false) && !Scenes::IsUnloading()) NotificationMenu::Hide();
}

void BaseWeapon::Active() {
  // The total is tested first: with nothing left, a reload would have nothing to load.
  SwitchState(currentAmmo <= 0 ? stateOutAmmo : currentAmmoInClip <= 0 ? stateReloading : stateActive);
}

void BaseWeapon::DeActive() {
  if (!IsInState(stateReloading)) SwitchState(stateInActive);
}

bool BaseWeapon::IsActive() const { return IsInState(stateActive); }

void BaseWeapon::CheckAmmo() {
  if (currentAmmo <= 0) {
    StartShowNotificationMenu(noAmmoText, intervalOutOfAmmoText);
    if (noAmmoSound) SoundManager::Instance()->PlaySound(noAmmoSound);
  } else if (currentAmmoInClip <= 0) {
    SwitchState(stateReloading);
  }
}

void BaseWeapon::ForceReload() {
  // A reload needs more than one clip in total, and what is still loaded is thrown away: 90 rounds
  // with 12 in the clip become 78.
  if (currentAmmo <= std::max(ammoInClip, 0) || IsInState(stateReloading)) return;
  currentAmmo -= std::exchange(currentAmmoInClip, 0);
  SwitchState(stateReloading);
}

void BaseWeapon::ResetAnimator() {
  if (animator) animator->Reset();
}

void BaseWeapon::RotateToCursor(Vec2 limitRotationAngle) {
  const Vec2 toCursor = Camera::Main()->ScreenToWorld(Input::PointerPosition()) - Position();
  Object().SetRotation(
      glm::clamp(KT_RotateHelper::GetAngleByDirection(toCursor), limitRotationAngle.x, limitRotationAngle.y));
}

int BaseWeapon::RoundsIn(int clips) const { return TruncateToInt(static_cast<double>(clips) * ammoInClip); }

// Rounds up without adding to currentAmmo, which could overflow. With 30 to a clip, 30 rounds give
// 29 / 30 + 1 = 1 and 31 give 30 / 30 + 1 = 2; a clip size of zero gives 0 instead of a division
// by zero.
int BaseWeapon::RestClip() const { return ammoInClip > 0 && currentAmmo > 0 ? (currentAmmo - 1) / ammoInClip + 1 : 0; }

void BaseWeapon::SetAmmoFirstTime() {
  ReCalculateCurrentAmmo();
  // The loaded clip is part of the total: 3 clips of 30 make 90, not 120.
  currentAmmoInClip = ammoInClip;
}

void BaseWeapon::ReCalculateCurrentAmmo() { currentAmmo = RoundsIn(maxClip); }

int BaseWeapon::AddBonusAmmoInClip(int bonusAmmo) {
  // Fills the total up to one clip at most: with 30 to a clip and 25 left, a bonus of 10 adds 5,
  // and with 90 left it adds nothing.
  const int added = std::max(std::min(bonusAmmo, ammoInClip - currentAmmo), 0);
  currentAmmo += added;
  GlobalEventsTrigger::OnWeaponChangedAmmoTrigger(this);
  return added;
}

void BaseWeapon::AddBonusAmmoClip(int bonusClip) {
  currentAmmo = TruncateToInt(static_cast<double>(currentAmmo) + std::max(RoundsIn(bonusClip), 0));
  GlobalEventsTrigger::OnWeaponChangedAmmoTrigger(this);
}

void BaseWeapon::AddReviveAmmoByPercent(float percent) {
  // `percent` is a fraction. Of 5 clips, 0.5 gives 2, but 100 rounds left in clips of 30 count as
  // 4, so the larger 4 wins and the total becomes 120.
  currentAmmo = RoundsIn(std::max(TruncateToInt(maxClip * percent), RestClip()));
  currentAmmoInClip = ammoInClip;
  GlobalEventsTrigger::OnWeaponReloadedTrigger(this);
}

void BaseWeapon::OnDuring_Active() {
  if (currentAmmo > 0 && currentAmmoInClip > 0) return Fire();
  Active();
}

void BaseWeapon::Fire() {
  if (!Time::HasReached(fireRateTimer)) return;
  // fireRate is the time between shots, so a smaller value fires faster.
  fireRateTimer = Time::Now() + fireRate;
  currentAmmo -= ammoMinusPerShoot;
  currentAmmoInClip -= ammoMinusPerShoot;
  Handle_Firing();
  GlobalEventsTrigger::OnWeaponChangedAmmoTrigger(this);
  GlobalEventsTrigger::TriggerOnWeaponAttack(this);
}

void BaseWeapon::Handle_Firing() {
  SpawnMuzzleFlash();
  PlayShootingAnimation();
  PlaySoundShoot();
  for (const auto& particles : shotParticles) particles->Emit(particles->burst);
}

void BaseWeapon::SpawnMuzzleFlash() {
  SpawnMuzzleFlashAt((muzzlePosition ? muzzlePosition : firePositions.front())->Position());
}

void BaseWeapon::SpawnMuzzleFlashAt(Vec2 position) {
  if (muzzlePrefab) SpawnerManager::Instance()->Instantiate(muzzlePrefab, Object(), {})->SetPosition(position);
}

void BaseWeapon::PlayShootingAnimation() { PlayAnimation("Shooting"); }

void BaseWeapon::PlayAnimation(std::string_view state) { animator->Restart(state); }

void BaseWeapon::PlaySoundShoot() {
  if (soundShoot) SoundManager::Instance()->PlayChannelSound(Id(), soundShoot, volumeScale);
}

void BaseWeapon::OnEnterOutAmmoState() {
  StartShowNotificationMenu(noAmmoText, intervalOutOfAmmoText);
  stateRoutine = StartRoutine(HandleOutOfAmmo());
  ToogleNoAmmoSound(true);
}

Routine BaseWeapon::HandleOutOfAmmo() {
  co_await Seconds(intervalOutOfAmmoText);
  // This runs the exit handler, which stops this very routine, so nothing may follow. A finger
  // still held calls Active again and starts the notice over.
  SwitchState(stateInActive);
}

void BaseWeapon::OnExitOutAmmoState() {
  stateRoutine.Stop();
  ToogleNoAmmoSound(false);
}

void BaseWeapon::ToogleNoAmmoSound(bool isPlay) {
  const auto sounds = SoundManager::Instance();
  if (!noAmmoSound || !sounds) return;
  if (!isPlay) return sounds->StopLoopSoundWithDelay(Id());
  sounds->PlayLoopSoundWithDelay(Id(), noAmmoSound, kDryFireSeconds);
}

void BaseWeapon::OnEnterReloading() {
  animator->SetFlag("isReloading", true);
  stateRoutine = StartRoutine(Reload());
}

Routine BaseWeapon::Reload() {
  if (reloadingSound) SoundManager::Instance()->PlaySound(reloadingSound);
  if (intervalReloading > 0) StartShowNotificationMenu(reloadingText, intervalReloading);

  // Each step is timed from the start, so that rounding to frames does not add up.
  const double start = Time::Now();
  for (int step = 1; step <= kReloadSteps; ++step) {
    const float progress = static_cast<float>(step) / kReloadSteps;
    // Shown at the start of each step: a 2 second reload shows 5 percent at once and moves on
    // every 0.1 seconds. With an interval of zero no step waits.
    ShowReloadingProgress(progress);
    while (!Time::HasReached(start + progress * intervalReloading)) co_await NextFrame();
  }
  // Refilled before the state changes, because OnExitReloading takes an empty clip as the sign of
  // a broken-off reload and sets the belt back to 0.
  Refill();
  GlobalEventsTrigger::OnWeaponReloadedTrigger(this);
  SwitchState(stateInActive);
}

void BaseWeapon::OnExitReloading() {
  stateRoutine.Stop();
  animator->SetFlag("isReloading", false);
  if (currentAmmoInClip <= 0 && !Scenes::IsUnloading()) ShowReloadingProgress(0);
}

void BaseWeapon::ShowReloadingProgress(float progress) {
  if (const auto belt = FindFirst<AmmunitionBeltBar>()) belt->ShowReloadingProgress(this, progress, RestClip());
}

void BaseWeapon::StartShowNotificationMenu(const std::string& message, float seconds) {
  NotificationMenu::Show(message);
  isNoticeUp = true;
  // The timer of an earlier notice would otherwise hide this one too soon.
  notice.Stop();
  notice = StartRoutine(HideNoticeAfter(seconds));
}

Routine BaseWeapon::HideNoticeAfter(float seconds) {
  co_await Seconds(seconds);
  isNoticeUp = false;
  NotificationMenu::Hide();
}

void Muzzle::Describe(Fields& fields) {
  fields.Optional("delayHide", delayHide);
  fields.Method("Hide", &Muzzle::Hide);
}

// A delayed call rather than a routine, so that the flash also leaves a gun that has been put away.
void Muzzle::OnEnable() {
  // The pool can hand the same flash out again, and a call left from its last use would hide it
  // too early.
  CancelCalls();
  CallLater("Hide", delayHide);
}

void Muzzle::Hide() {
  // An inactive flash is skipped, so that one already returned is not given back to the pool
  // twice.
  if (Object().IsActive()) SpawnerManager::Instance()->Destroy(Object());
}
