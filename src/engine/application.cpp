#include "engine/application.h"

#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/engine_components.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace {
Application* current = nullptr;
}

Application::Application(const Options& options) {
  if (current) throw std::logic_error("only one application can run at a time");
  current = this;
  RegisterEngineComponents();
  Random::Seed(options.seed);
  Screen::SetAspect(options.aspect);
}

Application::~Application() {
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
  Scenes::SwitchIfRequested();
}

void Application::Step() {
  World& world = World::Current();
  Scheduler& scheduler = Scheduler::Current();

  Time::Advance();
  MainThread::RunPosted();
  world.RunStarts();
  world.RunUpdates();
  scheduler.RunDue();
  // What was made during this frame starts before it is first drawn.
  world.RunStarts();
  scheduler.RunEndOfFrame();
  world.RunDestructions();
  Scenes::SwitchIfRequested();
  scheduler.FreeEnded();
  world.FreeDestroyed();
}
