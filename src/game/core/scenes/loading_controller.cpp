/*
 * Carries the player from one scene to the next behind closed doors. Loading notes the target,
 * plays the closing animation and enters the "Loading" scene, whose own curtain then loads the
 * target in the background. The target scene's curtain opens by itself after a delay. As these are
 * separate objects, the target's name and the tip's index live outside them, for the length of the
 * run.
 */
#include "game/core/scenes/loading_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/sound/sound_manager.h"

namespace {

// What one scene's curtain hands on to the next.
PerRun<std::string> targetScene;
// Picked when an ordinary scene starts and left alone by "Loading", so the tip on the closing
// doors can stay the same through that scene.
PerRun<int> tipIndex;

}  // namespace

void LoadingController::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Optional("image", image);
  fields.Optional("message", message);
  fields.Optional("closingAnimDuration", closingAnimDuration);
  fields.Optional("delayActivation", delayActivation);
  fields.Optional("onboardingTip", onboardingTip);
  fields.Optional("tipContents", tipContents);
  fields.Method("Open", &LoadingController::Open);
  fields.Method("OnOpened", &LoadingController::OnOpened);
}

void LoadingController::OnStart() {
  if (Scenes::ActiveName() == "Loading") {
    anim->Play("loading");
    if (!targetScene->empty()) StartRoutine(LoadTargetScene());
  } else {
    // Loading may be called before this runs, and isLeaving then keeps the doors from opening over
    // their own closing.
    if (Scenes::ActiveName() != "Splash" && !isLeaving) opening = StartRoutine(OpenDoors());
    *tipIndex = Random::Looks().Range(0, static_cast<int>(tipContents.size()));
  }
  ShowTip();
}

Routine LoadingController::LoadTargetScene() {
  // The new scene counts as loaded at 0.9, and is held back for delayActivation more seconds until
  // it is allowed to activate.
  Scenes::LoadInBackground(*targetScene);
  while (Scenes::BackgroundProgress() < 0.9f) co_await NextFrame();
  co_await Seconds(delayActivation);
  Scenes::AllowActivation();
}

Routine LoadingController::WaitForOpening() {
  // At least one frame passes first, since the curtain's OnStart, which sets `opening`, may run
  // after the caller's. Without a curtain the wait ends there.
  const Ref<LoadingController> curtain = Instance();
  do {
    co_await NextFrame();
  } while (curtain && curtain->opening.IsRunning());
}

Routine LoadingController::OpenDoors() {
  co_await RealSeconds(2);
  Open();
  SoundManager::Instance()->PlaySoundLoadingOpenDoor();
}

void LoadingController::ShowTip() {
  TipContent tip = onboardingTip;
  if (PlayerPrefsManager::HasProgress()) {
    // The index may have been picked from another scene's list, so it is wrapped to this one: 5
    // with 3 tips shows tip 2.
    tip = tipContents.empty() ? TipContent() : tipContents[*tipIndex % tipContents.size()];
  }
  if (image) {
    image->sprite = tip.image;
    image->Object().SetActive(static_cast<bool>(tip.image));
  }
  if (message) {
    message->text = tip.message;
    message->Object().SetActive(!tip.message.empty());
  }
}

void LoadingController::ComeToFront() {
  isLeaving = true;
  // A pending OpenDoors would otherwise open the doors again while the scene is being left.
  opening.Stop();
  if (const auto canvas = GetComponent<Canvas>()) canvas->sortingLayer = SortingLayer::Named("Camera");
  Object().SetActive(true);
}

void LoadingController::Loading(const std::string& sceneName) {
  *targetScene = sceneName;
  Time::SetScale(1);
  ComeToFront();
  // A second call while the doors are closing changes the target but does not restart the
  // animation, so the last scene asked for wins.
  if (!closing.IsRunning()) closing = StartRoutine(PlayCloseAnimation());
}

Routine LoadingController::PlayCloseAnimation() {
  anim->Play("close");
  // In real time, or a pause by the back key would leave the player behind shut doors.
  co_await RealSeconds(closingAnimDuration);
  OnClosed();
}

void LoadingController::LoadingWithoutClose(const std::string& sceneName) {
  *targetScene = sceneName;
  ComeToFront();
  OnClosed();
}

void LoadingController::OnClosed() {
  // Set again because the game may have been paused while the doors were closing.
  Time::SetScale(1);
  SoundManager::Instance()->PlaySoundLoadingCloseDoor();
  Scenes::Load("Loading");
}

void LoadingController::Closed() {
  ComeToFront();
  anim->Play("closed");
}

void LoadingController::Open() { anim->Play("open"); }

// ComeToFront has to switch the object on again before the doors can be used.
void LoadingController::OnOpened() { Object().SetActive(false); }
