/*
 * Runs the hero as a state machine: finger gestures aim and fire the gun or place a grenade, and
 * the two remaining states take no input. OnStart hooks up the events and starts a setup routine
 * that waits for the loadout, hands guns and grenades to the HUD lists and then applies the
 * attributes. Choosing a slot sets the active gun or grenade, which the step methods then use.
 * Leaving the gun or grenade state passes through its leave handler, so the gun stops and the aim
 * marker goes whatever caused the change.
 */
#include "game/player/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/core/events.h"
#include "game/core/helpers/motion.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/intro/intro_controller.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/grenades/base_grenade.h"
#include "game/player/grenades/grenade_indicator.h"
#include "game/player/player_barrier.h"
#include "game/player/weapons/base_weapon.h"
#include "game/services/one_tracker.h"
#include "game/ui/hud/in_game_item_list.h"
#include "game/ui/hud/in_game_weapon_list.h"

namespace {

constexpr float kAimLimit = 90;
constexpr float kLeanAngle = 30;

Vec2 WorldPoint(Vec2 screenPoint) { return Camera::Main()->ScreenToWorld(screenPoint); }

bool IsOnField(const Gesture& gesture, GestureKind kind) {
  // The field is recognised by its object's name, so renaming ScreenTouch in the scene would stop
  // aiming there.
  return gesture.kind == kind && gesture.finger == 0 && gesture.pickedObject &&
         gesture.pickedObject->name == "ScreenTouch";
}

Ref<SceneObject> SlotOf(const std::vector<Ref<SceneObject>>& slots, int index) {
  return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
}

// Empty slots stay empty, so that the indexes hold.
template <class T>
std::vector<Ref<T>> Stow(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Ref<T>> stowed;
  for (const auto& object : objects) {
    stowed.push_back(object ? object->GetComponent<T>() : nullptr);
    // Guns and grenades wait switched off; SwitchGun turns a gun on, and ThrowGrenade works on a
    // copy.
    if (object) object->SetActive(false);
  }
  return stowed;
}

void Deselect(Ref<SceneObject> uiButton) {
  if (const auto slot = uiButton ? uiButton->GetComponent<InGameItemSlot>() : nullptr) slot->DeActive();
}

void HideAimMarker() {
  if (const auto indicator = GrenadeIndicator::Instance()) indicator->Hide();
}

}  // namespace

void PlayerController::Describe(Fields& fields) {
  AbstractFSMBehaviour::Describe(fields);
  fields.Required("pivot", pivot);
  fields.Required("playerBarrier", playerBarrier);
  fields.Required("positionCreateBlood", positionCreateBlood);
  fields.Required("positionSpawnFlashLight", positionSpawnFlashLight);
  fields.Optional("playerDefaultBarrie", playerDefaultBarrie);
  fields.Optional("bloodExpPrefabs", bloodExpPrefabs);
  fields.Optional("smokeEmiters", smokeEmiters);
  fields.Optional("shakeCameraAmplitude", shakeCameraAmplitude);
  fields.Optional("shakeCameraDecay", shakeCameraDecay);
  fields.Optional("soundSwitch", soundSwitch);
  fields.Optional("soundDeath", soundDeath);
  fields.Optional("soundRevive", soundRevive);
  fields.Optional("soundVictory", soundVictory);
  fields.Optional("fingerOffset", fingerOffset);
  fields.Optional("controlMode", controlMode);
  fields.State("attackMode", attackMode);
  fields.State("activeGun", activeGun);
  fields.State("activeGunPos", activeGunPos);
  fields.State("activeItemPos", activeItemPos);
  fields.Method("SetPlayerHealth", &PlayerController::SetPlayerHealth);
  fields.State("currentHealth", currentHealth);
  fields.State("maxHealth", maxHealth);
  fields.State("currentShield", currentShield);
  fields.State("maxShield", maxShield);
  fields.State("isHurt", isHurt);
}

void PlayerController::InitStates() {
  // The handlers are given in the order enter, step, leave. Dying has only an entry and
  // immortalState has none of them, so neither reacts to the finger.
  RegisterState(dyingState, &PlayerController::Die);
  RegisterState(
      useGrenadeState, [this] { attackMode = ATTACK_MODE::GRENADE; }, &PlayerController::StepGrenade,
      &PlayerController::LeaveGrenade);
  RegisterState(
      useGunState, [this] { attackMode = ATTACK_MODE::GUN; }, &PlayerController::StepGun, &PlayerController::StopGun);
  RegisterState(immortalState);
}

void PlayerController::OnCreate() { animator = GetComponent<Animator>(); }

void PlayerController::OnStart() {
  if (const auto gamePlay = FindFirst<GamePlayManager>()) {
    gamePlay->OnLoadedGame = {this, &PlayerController::HandleOnLoadedGame};
  }
  EventManager::Instance().AddListener(this, &PlayerController::OnAttack);
  EventManager::Instance().AddListener(this, &PlayerController::OnMissileCall);
  AbstractFSMBehaviour::OnStart();
  StartRoutine(SetUp());
}

Routine PlayerController::SetUp() {
  // Attributes come second because they scale the reload time of the carried guns, and SetUpGear
  // returns only once the loadout has some.
  co_await SetUpGear();
  SetUpAttributes();
}

Routine PlayerController::SetUpGear() {
  const auto weaponController = FindFirst<InGameWeaponList>();
  itemController = FindFirst<InGameItemList>();
  const auto loadout = PlayerEquipmentContainer::Instance();
  while (loadout->activeGuns.empty()) co_await NextFrame();

  const auto grenades = Stow<BaseGrenade>(loadout->activeItems);
  if (itemController) itemController->SetItemList(grenades);
  const auto guns = Stow<BaseWeapon>(loadout->activeGuns);
  for (const auto& gun : guns) {
    // Ammo is filled before the HUD list receives the guns, so that it gets them loaded.
    if (gun) gun->SetAmmoFirstTime();
  }
  if (weaponController) {
    weaponController->SetWeaponList(guns);
    co_await Seconds(0.5f);
    // Empty slots count in the index: with the first slot empty and a gun in the second, slot 1 is
    // activated.
    const auto first = std::ranges::find_if(guns, [](const auto& gun) { return bool(gun); });
    if (first != guns.end()) weaponController->Active(static_cast<int>(first - guns.begin()));
  }

  if (!FindFirst<IntroController>()) {
    OneTracker::Instance()->TriggerEvent(
        fmt::format("level_{0}_{1}", PlayerPrefsManager::GetSelectedStage(), PlayerPrefsManager::GetSelectedLevel()));
  }
}

void PlayerController::HandleOnLoadedGame() {
  if (!IsInState(dyingState)) SwitchState(useGunState);
}

bool PlayerController::IsSimpleTouchDown(const Gesture& gesture) { return IsOnField(gesture, GestureKind::TouchHeld); }

bool PlayerController::IsSimpleTouchUp(const Gesture& gesture) { return IsOnField(gesture, GestureKind::TouchUp); }

bool PlayerController::IsTouchDownUIExceptButton(const Gesture& gesture) {
  return gesture.kind == GestureKind::HeldOverUi && gesture.finger == 0 &&
         !(gesture.pickedUi && gesture.pickedUi->GetComponentInParent<Button>());
}

void PlayerController::StepGun() {
  const std::optional<Gesture> gesture = Gestures::Current();
  // No gesture at all counts as a release, so the gun does not go on firing after the finger is
  // lost.
  if (!gesture || gesture->kind == GestureKind::TouchUp || gesture->kind == GestureKind::UpOverUi) return StopGun();

  if (gesture->kind == GestureKind::TouchStart) {
    const Vec2 toFinger = WorldPoint(gesture->position) - pivot->Position();
    // For MODE2, the angle between the gun and the finger at the moment of touch, negative on the
    // left: a touch 30 degrees left of an upright gun stores -30. AimGun turns the finger's
    // direction by it, so the gun does not jump to the finger.
    angleOffset = AngleBetween(toFinger, pivot->Up()) * (toFinger.x < 0 ? -1 : 1);
  }
  if (!IsSimpleTouchDown(*gesture) && !IsTouchDownUIExceptButton(*gesture)) return;
  AimGun(*gesture);
  if (activeGun && !activeGun->IsActive()) activeGun->Active();
  if (OnLearningCompleted) FireOnLearningCompleted(TUT_TYPE::USE_WEAPON);
}

void PlayerController::AimGun(const Gesture& gesture) {
  // The offset is in pixels, so it has to be added before the point is converted to world units.
  const Vec2 aim = controlMode == CONTROL_MODE::MODE1
                       ? WorldPoint(gesture.position + fingerOffset) - pivot->Position()
                       : Rotated(WorldPoint(gesture.position) - pivot->Position(), angleOffset);
  pivot->SetRotation(MathfLib::ClampAngleFromZero(KT_RotateHelper::GetAngleByDirection(aim), kAimLimit));

  const FACE_DIRECTION face = FaceDirection(gesture);
  animator->SetFlag("isLeft", face == FACE_DIRECTION::LEFT);
  animator->SetFlag("isRight", face == FACE_DIRECTION::RIGHT);
}

// The viewport is one unit across, so with the pivot near (0, -4) `ahead` is always close to straight up.
FACE_DIRECTION PlayerController::FaceDirection(const Gesture& gesture) const {
  const Vec2 ahead = Camera::Main()->ScreenToViewport(gesture.position) - pivot->Position();
  if (AngleBetween(pivot->Up(), ahead) <= kLeanAngle) return FACE_DIRECTION::MIDDLE;
  // `ahead` hardly moves, so it is the gun's own tilt that decides. A gun tilted 45 degrees to the
  // right has an up of about (0.7, 0.7); its cross product with (0, 1) is 0.7, above zero, hence
  // RIGHT.
  return Cross(pivot->Up(), ahead) > 0 ? FACE_DIRECTION::RIGHT : FACE_DIRECTION::LEFT;
}

void PlayerController::StopGun() {
  // A reload ignores DeActive, so lifting the finger does not break it off.
  if (activeGun) activeGun->DeActive();
}

void PlayerController::StepGrenade() {
  const std::optional<Gesture> gesture = Gestures::Current();
  if (!gesture || (gesture->kind != GestureKind::HeldOverUi && gesture->kind != GestureKind::UpOverUi)) return;

  const auto underFinger = Ui::HitsAt(gesture->position);
  const bool isOnSlot = std::ranges::find(underFinger, currentItemUIObject) != underFinger.end();
  const Vec2 target = WorldPoint(gesture->position);
  if (gesture->kind == GestureKind::UpOverUi) {
    // The throw has to come before the state change: LeaveGrenade, run by that change, tells a
    // throw from a cancel by activeItemPos.
    if (!isOnSlot) ThrowGrenade(target);
    SwitchState(useGunState);
  } else if (isOnSlot) {
    // Held on its own slot, the grenade shows as put back, but the state goes on until the finger
    // lifts, and moving off the slot brings the marker up again.
    Deselect(currentItemUIObject);
    HideAimMarker();
  } else if (const auto indicator = GrenadeIndicator::Instance(); indicator && activeItem) {
    indicator->Show(target, activeItem->GetComponent<BaseGrenade>()->grenadeType);
  }
}

void PlayerController::LeaveGrenade() {
  HideAimMarker();
  const bool wasThrown = activeItemPos < 0;
  // A thrown grenade's slot is left to the recuperate effect; after a cancel, a death or a missile
  // call it is deselected here.
  if (!wasThrown) Deselect(currentItemUIObject);
}

void PlayerController::ThrowGrenade(Vec2 target) {
  pivot->SetRotation(KT_RotateHelper::GetAngleByDirection(target - pivot->Position()));
  if (activeItemPos < 0 || !activeItem) return;

  // The stowed grenade is inactive and stays as the pattern for later throws, so the copy has to
  // be switched on explicitly.
  const auto grenade = Instantiate(*activeItem, {.position = Position(), .active = true})->GetComponent<BaseGrenade>();
  grenade->Active(target);
  animator->SetTrigger("isThrowing");
  if (itemController) itemController->PlayRecuperateEffect(activeItemPos, grenade->delay);
  activeItemPos = -1;
  if (OnLearningCompleted) FireOnLearningCompleted(TUT_TYPE::USE_GRENADE);
}

void PlayerController::SwitchGun(int index) {
  attackMode = ATTACK_MODE::GUN;
  const Ref<SceneObject> gun = SlotOf(PlayerEquipmentContainer::Instance()->activeGuns, index);
  if (!gun) return;
  activeGunPos = index;

  const bool isFirst = !activeGun;
  if (!isFirst) {
    // Switching the old gun off runs its OnDisable, which drops a reload in progress and hides its
    // notice. That has to happen before CheckAmmo on the new gun puts up a notice of its own.
    activeGun->Object().SetActive(false);
    SoundManager::Instance()->PlaySound(soundSwitch);
  }
  gun->SetActive(true);
  activeGun = gun->GetComponent<BaseWeapon>();
  if (!isFirst) activeGun->CheckAmmo();
  GlobalEventsTrigger::OnSwitchGunTrigger(activeGun);
  if (isFirst) activeGun->CheckAmmo();
}

void PlayerController::SwitchGrenade(int index, Ref<SceneObject> uiButton) {
  const Ref<SceneObject> grenade = SlotOf(PlayerEquipmentContainer::Instance()->activeItems, index);
  // No grenade can be readied while dying or during a missile call; the slot just pressed is
  // deselected again.
  if (!grenade || !IsVulnerable()) return Deselect(uiButton);
  activeItemPos = index;
  currentItemUIObject = uiButton;
  activeItem = grenade;
  SwitchState(useGrenadeState);
}

void PlayerController::ReloadWeapon() {
  const auto gamePlay = FindFirst<GamePlayManager>();
  if (activeGun && gamePlay && gamePlay->IsPlaying()) activeGun->ForceReload();
}

void PlayerController::StopPlayerAndGun() {
  animator->Reset();
  if (activeGun) activeGun->ResetAnimator();
  StopGun();
}

void PlayerController::PlayAnimationVictory() {
  animator->Restart("player_victory");
  SoundManager::Instance()->PlaySound(soundVictory);
}

void PlayerController::FireOnLearningCompleted(TUT_TYPE type) { StartRoutine(ReportLearning(type)); }

Routine PlayerController::ReportLearning(TUT_TYPE type) {
  co_await Seconds(0.2f);
  OnLearningCompleted(this, type);
}

void PlayerController::OnAttack(const OnWeaponAttack&) {
  animator->SetTrigger(attackMode == ATTACK_MODE::GRENADE ? "isThrowing" : "isFiring");
}

void PlayerController::OnMissileCall(const OnSupportMissileCall& event) {
  // The hero cannot be hurt from the call until the event that reports it completed. A dying hero
  // is left alone, since Revive is what ends that state.
  if (!IsInState(dyingState)) SwitchState(event.isCompleted ? useGunState : immortalState);
}
