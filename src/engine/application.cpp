/*
 * Owns one run of the game and fixes the order in which the engine's systems work within a frame.
 * The constructor sets up content, components, random numbers and the screen; Launch brings in the
 * first scene; Step is then called once per frame. While an overlay is set, Step hands over to a
 * shorter frame that leaves out game time, the scheduler and tweens. The destructor takes the run
 * down again so that another can begin.
 */
#include "engine/application.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/engine_components.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "platform/paths.h"

namespace {
Application* current = nullptr;
}

Device& Device::Current() { return Application::Current().device; }

Application::Application(Device& device, const Options& options) : device(device) {
  if (current) throw std::logic_error("only one application can run at a time");
  current = this;
  Content::SetFolders(platform::ContentDirectory(), platform::BakedDirectory());
  RegisterEngineComponents();
  Random::Seed(options.seed);
  Screen::SetAspect(options.aspect);
}

Application::~Application() {
  // Scenes go first, while the per-run statics they may use still exist. `current` is cleared
  // last, so Application::Current() still answers during all of this.
  Scenes::UnloadEverything();
  Scheduler::Current().FreeEnded();
  PerRunBase::ResetAll();
  MainThread::DropPosted();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

void Application::Launch(const std::string& scene) {
  Scenes::Load(scene);
  // Switches at once instead of waiting for the end of the first frame, where Step does it.
  Scenes::SwitchIfRequested();
}

void Application::SuspendFor(Ref<SceneObject> newOverlay) {
  overlay = newOverlay;
  Audio::SetPaused(true);
}

void Application::SetPaused(bool isPaused) {
  // With an overlay up, restoring the window does not bring the sound back.
  Audio::SetPaused(isPaused || overlay);
  Guarded("the pause notice", [&] { onPause(isPaused); });
}

void Application::StepOverlay() {
  World& world = World::Current();

  Input::BeginFrame();
  device.clock.Advance(Time::kStep);
  Gestures::Track();
  Ui::DispatchInput();
  Gestures::BeginFrame();
  // The outer value says that an overlay was set, the inner reference whether its object still
  // lives.
  if (*overlay) {
    world.RunUpdatesInside(**overlay);
    for (const auto& player : (*overlay)->GetComponentsInChildren<ClipPlayer>()) player->Step();
  }
  world.RunDestructions();
  Ui::EndFrame();
  // Asked again after the destructions, so an overlay destroyed in this frame lets the game go on
  // with the next one.
  if (*overlay) return;
  overlay.reset();
  Audio::SetPaused(false);
}

void Application::Step() {
  if (overlay) return StepOverlay();
  World& world = World::Current();
  Scheduler& scheduler = Scheduler::Current();

  Time::Advance();
  Input::BeginFrame();
  device.clock.Advance(Time::kStep);
  Guarded("a web reply", [this] { web.Poll(); });
  MainThread::RunPosted();
  Gestures::Track();
  Ui::DispatchInput();
  Gestures::BeginFrame();
  world.RunStarts();
  world.RunUpdates();
  scheduler.RunDue();
  Tween::StepAll();
  // Clips come after updates, timers and tweens, so parameters set there count in the same frame,
  // and a clip overwrites what a tween did to the same property.
  ClipPlayer::StepAll();
  // What was made during this frame starts before it is first drawn.
  world.RunStarts();
  scheduler.RunEndOfFrame();
  world.RunDestructions();
  // Placed after updates and destructions, so that a scene is not replaced while its own code is
  // still running in them.
  Scenes::SwitchIfRequested();
  Ui::EndFrame();
  scheduler.FreeEnded();
  world.FreeDestroyed();
  device.preferences.Flush();
}
