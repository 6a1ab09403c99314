/*
 * Keeps an application in step with the clock. Each round sleeps until the next step is due,
 * passes on the window's events, runs the steps that are owed and draws once. `nextStep` carries
 * the schedule from round to round, and is set anew when the window is restored.
 */
#include "engine/window_loop.h"

#include <thread>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/time/time.h"
#include "engine/ui/text_input.h"
#include "platform/graphics.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::round<Clock::duration>(std::chrono::duration<float>(Time::kStep));
constexpr int kMaxStepsAFrame = 5;

}  // namespace

WindowLoop::WindowLoop(Application& application, platform::Window& window, platform::Graphics& graphics)
    : application(application), window(window), graphics(graphics), drawer(graphics) {}

void WindowLoop::Run() {
  nextStep = Clock::now();
  while (!application.WantsToQuit()) {
    if (window.IsMinimised()) window.WaitForEvent();
    std::this_thread::sleep_until(nextStep);
    for (const platform::InputEvent& event : window.PollEvents()) Handle(event);
    // Nothing is stepped or drawn while minimised; the next round waits for an event.
    if (window.IsMinimised() || application.WantsToQuit()) continue;

    StepToNow();
    window.SetTextInput(std::ranges::any_of(FindAll<TextInput>(), &TextInput::IsFocused));
    drawer.Draw();
    graphics.Present();
  }
}

void WindowLoop::Handle(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  if (event.type == Type::Quit) application.Quit();
  if (event.type == Type::Minimised) Application::Current().SetPaused(true);
  if (event.type == Type::Restored) {
    Application::Current().SetPaused(false);
    // Time spent minimised is not owed as steps.
    nextStep = Clock::now();
  }
  const Vec2 share = event.position / Vec2(window.ScreenSize());
  // Window positions run down from the top, the Screen's up from the bottom.
  Input::Queue(event, Vec2{share.x, 1 - share.y} * Screen::Size());
}

void WindowLoop::StepToNow() {
  // An extra step waits until it is well overdue, or a display in step with the game would jitter between one and two.
  const Clock::time_point overdue = Clock::now() - kStep / 2;
  // Two steps late, the loop runs twice and is level again; only one step late, it runs once. The
  // first step is always taken, and the count ends the loop after five.
  int steps = 0;
  do {
    application.Step();
    nextStep += kStep;
  } while (nextStep < overdue && ++steps < kMaxStepsAFrame && !application.WantsToQuit());
  // Time beyond the limit is dropped, so the game slows down rather than lurches.
  nextStep = std::max(nextStep, overdue);
}
