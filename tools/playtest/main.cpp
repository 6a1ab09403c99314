// The scripted player: the game with a virtual clock and no window. See docs/playtest.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/heap.h"
#include "platform/window.h"
#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/check.h"
#include "playtest/gallery.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace {

using namespace playtest;

// An option whose text `parse` turns into `value`, or into nothing when it is malformed.
template <class T, class Parse>
void AddParsed(CLI::App& tool, const std::string& name, const std::string& form, T& value, Parse parse) {
  // This runs during parsing, after AddParsed has returned, so it copies everything but value,
  // which must outlive the parse.
  const auto set = [=, &value](const std::string& text) {
    const std::optional<T> parsed = parse(text);
    if (!parsed) throw CLI::ValidationError(name, "expected " + form);
    value = *parsed;
  };
  tool.add_option_function<std::string>(name, set)->type_name(form);
}

// The modes take these options by reference, as they still hold their defaults when the modes are
// set up. By the time a mode's callback runs, parsing has filled them in.
void AddCommonOptions(CLI::App& tool, Options& options) {
  tool.add_option("--save-dir", options.saveDirectory, "The save to play on (a fresh one)")->type_name("DIR");
  tool.add_option("--seed", options.seed)->capture_default_str();
  tool.add_flag("--verbose", options.verbose, "Print the game's log");
  AddParsed(tool, "--settings", "FILE", options.settings, platform::Settings::Load);
  AddParsed(tool, "--size", "WxH", options.size, platform::ParseWindowSize);
  AddParsed(tool, "--clock", "YYYY-MM-DDTHH:MM:SS", options.clock, platform::ParseLocalTime);
}

// Each mode is a subcommand, whose callback throws to fail.

void AddRun(CLI::App& tool, Options& options) {
  CLI::App* mode = tool.add_subcommand("run", "Play a script");
  // The tool owns its options, so the callback may keep this pointer and read the text once
  // parsing is done.
  const CLI::Option* script = mode->add_option("SCRIPT")->required();
  mode->add_option("--shots", options.shotDirectory, "Where shots go (the working directory)")->type_name("DIR");
  mode->callback([&options, script] {
    const auto file = script->as<std::string>();
    Driver driver(options);
    RunScript(driver, ReadScript(file), file);
    // Quit writes the save and throws if it cannot. The driver's destructor does not call it, so
    // without this line a failed write would go unreported.
    driver.Quit();
  });
}

void AddCheck(CLI::App& tool, const Options& options) {
  tool.add_subcommand("check", "Load all the content")->callback([&options] { CheckContent(options); });
}

void AddGallery(CLI::App& tool, const Options& options) {
  CLI::App* mode = tool.add_subcommand("gallery", "Draw every screen and figure");
  const CLI::Option* folder = mode->add_option("DIR")->required();
  mode->callback([&options, folder] {
    // The scripts are found relative to the content directory, so the working directory does not
    // matter.
    MakeGallery(options, platform::ContentDirectory() / "../tests/gallery", folder->as<std::string>());
  });
}

void AddMonkey(CLI::App& tool, const Options& options) {
  CLI::App* mode = tool.add_subcommand("monkey", "Play at random, looking for faults");
  const CLI::Option* minutes = mode->add_option("--minutes", "Of game time")->required()->check(CLI::PositiveNumber);
  const CLI::Option* save = mode->add_option("--from", "A prefs.json to start from")->check(CLI::ExistingFile);
  mode->callback([&options, minutes, save] {
    Driver driver(options);
    // An option tests true when it was given. The values go in before the first launch, which Play
    // makes, so the game starts from them.
    if (*save) driver.CopySave(save->as<std::string>());
    // Made before any launch, so that it hears of the first one and can set up its checks.
    Monkey monkey(driver);
    monkey.Play(minutes->as<double>());
    driver.Quit();
    fmt::print("{}monkey: {} inputs, {} faults\n", monkey.Coverage(), monkey.inputs, monkey.faults);
    // The summary has already told what happened, so this only carries the failing exit code to
    // main, which prints nothing more for it.
    if (monkey.faults > 0) throw CLI::RuntimeError();
  });
}

void AddBench(CLI::App& tool, const Options& options) {
  CLI::App* mode = tool.add_subcommand("bench", "Time a great crowd and the busiest level");
  // Exactly two values are demanded, which is what lets the callback index the vector without
  // checking.
  const CLI::Option* level = mode->add_option("--level", "Only draw this level")->expected(2)->type_name("STAGE LEVEL");
  const CLI::Option* crowd = mode->add_option("--crowd", "Only step so many times the crowd")->check(CLI::Range(1, 64));
  mode->callback([&options, level, crowd] {
    if (*level) BenchLevel(options, level->as<std::vector<int>>()[0], level->as<std::vector<int>>()[1]);
    if (*crowd) BenchCrowd(options, crowd->as<int>());
    // The two options can be combined and then both run; the full bench is for when neither is
    // given.
    if (!*level && !*crowd) Bench(options);
  });
}

void AddCampaign(CLI::App& tool, const Options& options) {
  using enum CampaignPlan::Player;
  const std::map<std::string, CampaignPlan::Player> players{
      {"reference", Reference}, {"idle", Idle}, {"thrifty", Thrifty}, {"veteran", Veteran}};
  // Shared because parsing writes into the plan after this function has returned, and the callback
  // reads it after that.
  const auto plan = std::make_shared<CampaignPlan>();
  CLI::App* mode = tool.add_subcommand("campaign", "Play on from the save to the credits");
  const CLI::Option* player = mode->add_option("--player")->check(CLI::IsMember(players))->default_val("reference");
  // The upper limit is the plan's default, read here before parsing can change it.
  mode->add_option("--last-stage", plan->lastStage)->check(CLI::Range(1, plan->lastStage))->capture_default_str();
  mode->add_option("--most-plays", plan->mostPlays)->capture_default_str();
  mode->add_flag("--boss-report", plan->reportsBosses, "Say how each boss fight went");
  mode->add_option("--stop-before", plan->stopBefore, "A level such as 4-16, to keep the save from before it");
  mode->callback([=, &options] {
    // The check above admits only names in the map, and there is a default, so the lookup finds
    // its player.
    plan->player = players.at(player->as<std::string>());
    PlayCampaign(options, *plan);
  });
}

}  // namespace

int main(int argc, char** argv) {
  platform::PreferLargePages();
  Options options;
  CLI::App tool("Plays the game from a script, with no window.", "playtest");
  // Fallthrough lets common options follow the mode, as in "run a.play --seed 7". It is set before
  // the modes are added because a subcommand takes the setting from its parent when it is made.
  tool.require_subcommand(1)->fallthrough();
  AddCommonOptions(tool, options);
  AddRun(tool, options);
  AddCheck(tool, options);
  AddCampaign(tool, options);
  AddGallery(tool, options);
  AddMonkey(tool, options);
  AddBench(tool, options);
  try {
    // The chosen mode's callback runs inside this call, so its failures arrive at the handlers
    // below.
    tool.parse(argc, argv);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // Requests such as --help arrive as exceptions too. They and the next kind derive from
    // std::exception, so they must be caught before it.
    return tool.exit(request);
  } catch (const CLI::RuntimeError&) {
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    // Output still in the buffer would otherwise appear after the error when both streams go to
    // the same place.
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
