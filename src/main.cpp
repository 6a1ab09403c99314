/*
 * Parses the command line, opens the window and runs the game until its loop ends, turning any
 * standard exception into a message and a failing exit code. main owns the options and the window.
 * Declare ties the parser to the options, which the parse then fills in, and Play builds the
 * device, graphics and sound from them. If Play throws once the window is open, ShowError builds a
 * smaller set of the same objects in that window to display the text.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <random>

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/content/content_files.h"
#include "engine/window_loop.h"
#include "game/core/notice.h"
#include "game/game.h"
#include "platform/build_info.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/open_address.h"
#include "platform/paths.h"
#include "platform/sound_output.h"

namespace {

constexpr char kProgram[] = "rooks-stand";
constexpr char kTitle[] = "Rook's Stand";

struct Options {
  platform::WindowOptions window{.title = kTitle};
  std::filesystem::path saveDirectory = platform::DefaultSaveDirectory();
  std::optional<std::filesystem::path> settingsFile;
  std::string scene = kFirstScene;
};

// The parser keeps references into `options`, which must therefore outlive the parse.
void Declare(CLI::App& command, Options& options) {
  command.set_version_flag("--version", fmt::format("{} {}", kProgram, platform::Version()));
  command.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
  const auto setSize = [&options](const std::string& text) {
    const auto size = platform::ParseWindowSize(text);
    // Thrown during the parse, before there is a window, so main only prints it.
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720, each side from 120 to 8192");
    options.window.size = *size;
  };
  command
      .add_option_function<std::string>("--size", setSize, "The window's size (1280x720, or less to fit the display)")
      ->type_name("WxH");
  command.add_option("--save-dir", options.saveDirectory, "Where progress is kept")
      ->type_name("DIR")
      ->capture_default_str();
  command.add_option("--settings", options.settingsFile, "Deployment settings, in place of the usual settings.json")
      ->type_name("FILE");
  if (platform::kDevelopmentBuild)
    command.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
}

Application::Options ApplicationOptions(const platform::Window& window) {
  // Taken as floats so that the ratio is not an integer division: 1280x720 gives about 1.78.
  const glm::vec2 screen = window.ScreenSize();
  return {.seed = std::random_device()(), .aspect = screen.x / screen.y};
}

// The window is the caller's, so that it is still there to show an error.
void Play(const Options& options, std::optional<platform::Window>& window) {
  const platform::Settings settings =
      options.settingsFile ? platform::Settings::Load(*options.settingsFile) : platform::Settings::LoadDefault();
  // Named so that it lives until the function ends: a discarded jthread would be joined at once,
  // and startup would wait for all the reading.
  const std::jthread reader = Content::ReadAhead(platform::ContentDirectory());
  window.emplace(options.window);
  platform::Preferences preferences(options.saveDirectory);
  platform::Clock clock;
  Device device{preferences, clock, settings, platform::OpenAddress};
  platform::Graphics graphics(*window);
  platform::SoundOutput speakers(platform::SoundOutput::Device::Default);
  window->SetIcon(platform::Image::Load(platform::BakedDirectory() / "icon.png"));

  {
    // The inner block destroys the application before SaveNow, so whatever its teardown changes in
    // the preferences is still saved.
    Application application(device, ApplicationOptions(*window));
    Audio::SetOutput(&speakers);
    application.Launch(options.scene);
    WindowLoop(application, *window, graphics).Run();
  }
  // Thrown while main still holds the window, so the player sees the message as well as the
  // console.
  if (!preferences.SaveNow()) {
    throw std::runtime_error(
        fmt::format("Your latest progress could not be saved in {}.", options.saveDirectory.string()));
  }
}

// On a card of the game's own, unless it is the content or the drawing that is at fault.
void ShowError(platform::Window& window, const std::string& message) try {
  // The objects Play made were destroyed as its exception left it, so a new set is needed.
  platform::Preferences preferences;
  platform::Clock clock;
  Device device{preferences, clock};
  platform::Graphics graphics(window);
  Application application(device, ApplicationOptions(window));
  NoticeCard::Show(message)->onClosed = [&application] { application.Quit(); };
  WindowLoop(application, window, graphics).Run();
} catch (const std::exception&) {
  // A handler on the function itself runs after the function's locals are destroyed, so only the
  // parameters can be used here.
  window.ShowMessage(message);
}

}  // namespace

int main(int argc, char** argv) {
  platform::PreferLargePages();
  Options options;
  CLI::App command(fmt::format("{}: hold the barricade against the horde.", kTitle), kProgram);
  Declare(command, options);
  std::optional<platform::Window> window;
  RegisterGameComponents();
  try {
    command.parse(argc, argv);
    Play(options, window);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // CLI11 raises --help and --version as exceptions; exit prints their text and returns 0. This
    // handler must stay ahead of the one for std::exception, which would catch them too.
    return command.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    if (window) ShowError(*window, error.what());
    return EXIT_FAILURE;
  }
}
