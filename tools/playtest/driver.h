#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/application.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "game/game.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "playtest/target.h"

class SceneDrawer;

namespace playtest {

struct Options {
  // Empty for a fresh temporary one.
  std::filesystem::path saveDirectory;
  platform::Settings settings;
  std::uint64_t seed = 1;
  glm::ivec2 size{1280, 720};
  platform::LocalTime clock = *platform::ParseLocalTime("2027-01-15T12:00:00");
  // Prints the game's log.
  bool verbose = false;
  // Where shots with relative names go, and what is added to each name before its ending.
  std::filesystem::path shotDirectory;
  std::string shotSuffix;
};

// Runs the game on a virtual clock with no window, and plays it through the real input path with one finger. Whatever
// steps the game throws a Failure as soon as the game has had a fault. Only one exists at a time.
class Driver {
 public:
  explicit Driver(const Options& options = {});
  ~Driver();

  void Launch(const std::string& scene = kFirstScene);
  // An application with nothing in it.
  void LaunchEmpty();
  // Ends the application, if there is one, and reopens its save from the disk.
  void Quit();
  void Restart();
  bool IsLaunched() const { return application.has_value(); }
  // Throws a Failure unless it is launched.
  Application& App();

  void Step(int frames = 1);
  void Wait(double seconds);
  // False when the time ran out.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // Waits up to 10 s for the target to be within reach and nearly still, and gives its point on the Screen.
  Vec2 Find(const Target& target);
  void Press(const Target& target);
  // Slides there in a tenth of a second.
  void Move(const Target& target);
  void Release();
  bool IsFingerDown() const { return finger.has_value(); }
  void Tap(const Target& target);
  void Stroke(Key key);
  void Back() { Stroke(Key::Back); }

  // Since the last launch.
  bool HasLogged(std::string_view fragment) const;
  bool HasPlayed(const std::string& sound) const { return sounds.contains(sound); }
  void ThrowIfFaulted();

  // The drawing device is set up when one of these first needs it.
  SceneDrawer& Drawer();
  // Draws a frame and waits until it is finished.
  void DrawFrame();
  platform::Image Capture();
  void Shot(const std::filesystem::path& file);

  platform::Preferences& Preferences() { return *preferences; }
  void Store(const std::string& key, const platform::PreferenceValue& value);
  // Stores every value of that prefs.json, which is left as it is.
  void CopySave(const std::filesystem::path& file);
  platform::Clock& Clock() { return clock; }
  // How ads go from now on, across restarts too.
  void SetAdMode(platform::HouseAds::Mode mode);
  // The deployment values of every launch from now on.
  void UseSettings(platform::Settings newSettings) { settings = std::move(newSettings); }

  // The one T of this driver, made from it on first use: the state of a family of commands, which outlives restarts.
  template <class T>
  T& Extension() {
    std::shared_ptr<void>& extension = extensions[typeid(T)];
    if (!extension) extension = std::make_shared<T>(*this);
    return *static_cast<T*>(extension.get());
  }

  const Options options;
  // Raised for each new application, before its first scene loads.
  Signal<> launching;
  // Raised before every frame. A handler may queue input, but must not step.
  Signal<> stepping;

 private:
  struct Display;

  platform::TemporaryDirectory temporary;
  std::optional<platform::Preferences> preferences;
  platform::Clock clock;
  platform::Settings settings;
  std::unique_ptr<Display> display;
  std::optional<Device> device;
  std::optional<Application> application;
  std::map<std::type_index, std::shared_ptr<void>> extensions;
  std::vector<std::string> log;
  std::vector<std::string> faults;
  std::set<std::string> sounds;
  std::optional<Vec2> finger;
  platform::HouseAds::Mode adMode = platform::HouseAds::Mode::Watch;
};

}  // namespace playtest
