/*
 * Hosts the game for scripted play. A launch builds a device on the open save and an application
 * on that device; quitting ends the application first and then writes and reopens the save. Waits,
 * taps and slides come down to Step, which raises the stepping signal, runs one frame and turns
 * faults gathered by the log sink into a Failure. Gestures look up their point through Find, which
 * itself runs frames, and then queue touch events between steps. Drawing is kept apart, and its
 * device outlives restarts.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/scene_drawer.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace playtest {
namespace {

constexpr double kPatienceSeconds = 10;
constexpr int kTapFrames = 6;
// Design pixels a frame. Anything faster is still sliding in, and would be gone from under the finger.
constexpr float kNearlyStill = 2;

// Less than half a frame rounds to zero: Wait then runs nothing, and WaitUntil tests its condition
// just once.
int Frames(double seconds) { return RoundToInt(seconds / Time::kStep); }

}  // namespace

struct Driver::Display {
  explicit Display(glm::ivec2 size) : window({.title = "playtest", .size = size, .offscreen = true}) {}

  // The order of these members matters: graphics is built from the window and the drawer from
  // graphics, and they are destroyed in reverse.
  platform::Window window;
  platform::Graphics graphics{window};
  SceneDrawer drawer{graphics};
};

Driver::Driver(const Options& options) : options(options), clock(options.clock), settings(options.settings) {
  // With no application or save yet, this only opens the preferences, so Store and CopySave work
  // before the first launch.
  Quit();
  Log::SetSink([this](Log::Level level, std::string_view line) {
    // The parameter hides the member of the same name, and the sink outlives the constructor, so
    // it must read the member.
    if (this->options.verbose) fmt::print("  | {}\n", line);
    log.emplace_back(line);
    // Faults are only collected here and thrown later by ThrowIfFaulted, so no exception passes
    // through the game code that logged.
    if (level == Log::Level::Fault) faults.emplace_back(line);
  });
}

Driver::~Driver() {
  // The application goes while the sink still stands, so what it logs while ending has somewhere
  // to go. The sink must then be cleared, as it holds this.
  application.reset();
  Log::SetSink({});
}

void Driver::Launch(const std::string& scene) {
  LaunchEmpty();
  application->Launch(scene);
  ThrowIfFaulted();
}

void Driver::LaunchEmpty() {
  if (IsLaunched()) Quit();
  log.clear();
  sounds.clear();
  const Vec2 screen = platform::ScreenSizeFor(options.size);
  device.emplace(*preferences, clock, settings, [](std::string_view address) { Log::Info("Open {}", address); });
  SetAdMode(adMode);
  application.emplace(*device, Application::Options{options.seed, screen.x / screen.y});
  RegisterGameComponents();
  Audio::Started().Add([this](const Sound& sound) { sounds.insert(sound.Name()); });
  launching();
}

void Driver::Quit() {
  application.reset();
  finger.reset();
  // A failed write throws before the preferences are replaced, so the unsaved values stay in
  // memory.
  if (preferences && !preferences->SaveNow()) throw Failure("the save could not be written");
  preferences.emplace(options.saveDirectory.empty() ? temporary.Path() : options.saveDirectory);
  ThrowIfFaulted();
}

void Driver::Store(const std::string& key, const platform::PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) preferences->SetInt(key, *number);
  if (const double* number = std::get_if<double>(&value)) preferences->SetFloat(key, *number);
  if (const std::string* text = std::get_if<std::string>(&value)) preferences->SetString(key, *text);
}

void Driver::CopySave(const std::filesystem::path& file) {
  const auto save = platform::ParsePreferences(platform::ReadFile(file).value_or(""));
  if (!save) throw Failure(fmt::format("{} is not a save", file.string()));
  for (const auto& [key, value] : save->values) Store(key, value);
}

void Driver::SetAdMode(platform::HouseAds::Mode mode) {
  adMode = mode;
  if (device) device->standIns.houseAds.mode = mode;
}

void Driver::Restart() { Launch(); }

Application& Driver::App() {
  if (!application) throw Failure("the game has not been launched");
  return *application;
}

void Driver::Step(int frames) {
  Application& app = App();
  for (int i = 0; i < frames; ++i) {
    // Input that a handler queues here is there for the frame that follows. A handler that throws
    // keeps that frame from running.
    stepping();
    app.Step();
    ThrowIfFaulted();
  }
}

void Driver::Wait(double seconds) { Step(Frames(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and after the last: with 3 frames to spend, up
  // to four tests and three steps.
  for (int left = Frames(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

Vec2 Driver::Find(const Target& target) {
  App();
  Reach reach;
  const auto isReady = [&] {
    // The first look has no earlier point to compare with, so at least one frame passes before a
    // target counts as ready.
    const std::optional<Vec2> before = std::exchange(reach, target.locate()).point;
    return reach.point && before && glm::distance(*reach.point, *before) < kNearlyStill;
  };
  // What never stops moving is tapped all the same.
  WaitUntil(isReady, kPatienceSeconds);
  if (!reach.point) throw Failure(fmt::format("cannot touch {}: {}", target.name, reach.obstacle));
  return *reach.point;
}

void Driver::Press(const Target& target) {
  if (finger) throw Failure("the finger is already down");
  // Find may throw, and then the finger still counts as up.
  finger = Find(target);
  // The reference player may have had it on the screen.
  Input::Queue({Touch::Phase::Cancel, 0, *finger});
  Input::Queue({Touch::Phase::Down, 0, *finger});
  Step();
}

void Driver::Move(const Target& target) {
  if (!finger) throw Failure("the finger is not down");
  const Vec2 from = *finger;
  finger = Find(target);
  for (int frame = 1; frame <= kTapFrames; ++frame) {
    // The fractions run from 1/6 to 6/6, so the last event lands exactly on the target.
    Input::Queue({Touch::Phase::Move, 0, Lerp(from, *finger, static_cast<float>(frame) / kTapFrames)});
    Step();
  }
}

void Driver::Release() {
  if (!finger) throw Failure("the finger is not down");
  Input::Queue({Touch::Phase::Up, 0, *std::exchange(finger, std::nullopt)});
  Step();
}

void Driver::Tap(const Target& target) {
  Press(target);
  // Press has already run one frame, so the finger is down for six in all before Release.
  Step(kTapFrames - 1);
  Release();
}

void Driver::Stroke(Key key) {
  App();
  for (const bool isDown : {true, false}) {
    Input::QueueKey(key, isDown);
    Step();
  }
}

bool Driver::HasLogged(std::string_view fragment) const {
  return std::ranges::any_of(log, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

void Driver::ThrowIfFaulted() {
  // Emptying the list as it is thrown keeps an old fault from failing a later step.
  if (!faults.empty()) throw Failure(fmt::format("{}", fmt::join(std::exchange(faults, {}), "\n")));
}

SceneDrawer& Driver::Drawer() {
  App();
  if (!display) display = std::make_unique<Display>(options.size);
  return display->drawer;
}

void Driver::DrawFrame() {
  Drawer().Draw();
  display->graphics.Present();
  ThrowIfFaulted();
}

platform::Image Driver::Capture() {
  platform::Image image = Drawer().Capture();
  ThrowIfFaulted();
  return image;
}

void Driver::Shot(const std::filesystem::path& file) {
  std::filesystem::path path = options.shotDirectory / file;
  // With the suffix "-1024x768", "map.png" becomes "map-1024x768.png". Whatever ending the name
  // had is replaced.
  path.replace_filename(path.stem().string() + options.shotSuffix + ".png");
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  Capture().SavePng(path);
}

}  // namespace playtest
