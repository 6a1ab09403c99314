/*
 * These components work independently of each other. Some act once when created or started, some
 * check the pointer or move on every update, and some run a timed routine. Where the pointer's
 * place matters, it is first converted from screen to world coordinates, so that it can be
 * compared with positions in the scene.
 */
#include "game/devtools/small_samples.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/core/effects/decorations.h"
#include "game/core/helpers/motion.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/player/fast_reloading_item.h"
#include "game/progression/dialogue/dialogue_starters.h"
#include "platform/build_info.h"

namespace {
Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }
}  // namespace

void CheatGame::OnStart() {
  if (!platform::kDevelopmentBuild) return;
  // Money is added on top of the balance at each start, while completed progress is set to a fixed
  // value.
  MoneySystem::Instance().AddGolds(90000000);
  MoneySystem::Instance().AddRubys(90000000);
  PlayerPrefsManager::SetCompletedLevel(16);
  PlayerPrefsManager::SetCompletedStage(16);
}

void TimeScaler::Describe(Fields& fields) {
  fields.Optional("maxTimeScale", maxTimeScale);
  fields.Optional("minTimeScale", minTimeScale);
  fields.State("toggle", toggle);
  fields.Method("ToggleFast", &TimeScaler::ToggleFast);
}

void TimeScaler::ToggleFast() {
  // The flag tells whether the fast scale is on. With the defaults, the first call sets 10 and the
  // next sets 1.
  Time::SetScale(toggle ? minTimeScale : maxTimeScale);
  toggle = !toggle;
}

void TestBossAI::InitStates() {
  RegisterState(notActiveState, [] { Log::Info("Enter not active state"); });
  RegisterState(activeState, [] { Log::Info("Enter active state"); }, [] { Log::Info("During active State"); });
  RegisterState(attackState, [] { Log::Info("Enter attack state"); });
  // The switch comes last, so that the state it enters is already registered.
  SwitchState(notActiveState);
}

Routine TestDialogue::ShowSoon() {
  co_await Seconds(2);
  DialogueManager::Instance()->ShowDialogue(0);
}

void TestFog::Update() {
  if (!Input::WasPointerPressed()) return;
  for (auto& particle : GetComponent<ParticleSystem>()->particles) {
    // The loop takes references, so the change reaches the system's own particles. One exactly
    // lengthCheck away is left alone.
    if (glm::distance(particle.position, PointerInWorld()) < lengthCheck) particle.lifetime = 0;
  }
}

void Test_Particle::Update() {
  if (Input::WasPointerPressed()) GetComponent<ParticleSystem>()->Emit(1);
}

void TestLoading::Describe(Fields& fields) {
  fields.Optional("loadingSprites", loadingSprites);
  fields.Optional("fixedDeltatime", fixedDeltatime);
}

Routine TestLoading::Spin() {
  // The loop has no exit of its own; OnDisable ends it by stopping the routines. Each turn uses
  // the nominal wait, not the time that really passed.
  for (;;) {
    for (const auto& spinner : loadingSprites) spinner->RotateManually(fixedDeltatime);
    co_await Seconds(fixedDeltatime);
  }
}

void TestRotateLook::Update() {
  KT_RotateHelper::LookAtDestination(Object(), PointerInWorld());
  // The step comes after the turn, so it reads the rotation as the turn left it.
  Object().Translate(Rotated(Object().Up(), Object().Rotation()) * Time::Delta() * speed);
}

void Test_02::OnCreate() { GetComponent<FastReloadingItem>()->Unlock(); }
