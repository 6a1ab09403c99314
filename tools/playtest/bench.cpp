/*
 * Measures how fast the game runs, in a level fought by a reference player and in a crowd of a set
 * size. A level is timed by step and drawing together, the crowd by step alone. Both begin with
 * the same launch, which raises the upgraders it finds as far as they go, and both print a line
 * for people. Bench runs the level, then the crowd at one and four times its size, and ends with a
 * line of JSON.
 */
#include "playtest/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/content/content_files.h"
#include "engine/render/scene_drawer.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/waves/wave_root.h"
#include "game/player/equipment/upgrader.h"
#include "game/player/player_controller.h"
#include "playtest/crowd.h"
#include "playtest/level_commands.h"
#include "playtest/reference_player.h"

namespace playtest {
namespace {

// docs/performance.md says how it was found.
constexpr std::pair kBusiestLevel{6, 8};
constexpr Crowd::Census kCrowd{.zombies = 200, .bullets = 400, .particles = 2000};
constexpr int kWarmUpSteps = 120;
constexpr int kTimedSteps = 600;
// 10,800 frames, which ends the run of a level that never finishes.
constexpr std::size_t kMostFrames = 3 * 60 * 60;

// How long each run of something took, in milliseconds.
class Timings {
 public:
  void Time(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::size_t Count() const { return runs.size(); }
  // Sorts the runs in place, so their order in time is lost, and rounds the index down. Of 600
  // runs, 99 gives 599 * 99 / 100 = 593.01 and so runs[593], and 100 gives the slowest. There must
  // be at least one run.
  double Percentile(double percent) {
    std::ranges::sort(runs);
    return runs.at(static_cast<std::size_t>((runs.size() - 1) * percent / 100));
  }

 private:
  std::vector<double> runs;
};

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports the peak in kibibytes. It belongs to the whole process so far and does not fall
  // again between benchmarks.
  return usage.ru_maxrss / 1024.0;
}

// The dearest guns make the most to draw.
void LaunchWithEverything(Driver& driver) {
  driver.Preferences().SetInt("IS_PASS_INTRO", 1);
  driver.Preferences().SetInt("TUT_CHAIN_INDEX", 9);
  driver.Preferences().SetInt("completed_stage", 6);
  // The minigun, the rocket launcher and the triple cannon.
  driver.Preferences().SetString("EQUIPED_WEAPON", "3/5/13");
  driver.Launch("MainMenu");
  for (const auto& upgrader : FindAll<Upgrader>(Inactive::Include)) {
    upgrader->Unlock();
    while (upgrader->CanUpgrade()) upgrader->Upgrade();
  }
}

struct LevelFigures {
  Timings frames;
  int drawCalls = 0;
};

LevelFigures TimeLevel(const Options& options, std::pair<int, int> level) {
  // As the game does while its window opens.
  Content::ReadAhead(platform::ContentDirectory()).join();
  Driver driver(options);
  LaunchWithEverything(driver);
  driver.DrawFrame();
  EnterLevel(driver, level.first, level.second);
  const auto game = FindFirst<GamePlayManager>();
  const auto hero = FindFirst<PlayerController>();
  driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Fight;
  // A player has this one behind the curtain.
  driver.DrawFrame();

  LevelFigures figures;
  while (game && !game->HasEnded() && figures.frames.Count() < kMostFrames) {
    // So that every wave is seen, however the balance changes.
    if (hero->Health() < hero->maxHealth / 2) hero->SetHealth(hero->maxHealth);
    // Healing the hero and reading the draw calls stay outside the timed part.
    figures.frames.Time([&] {
      driver.Step();
      driver.DrawFrame();
    });
    figures.drawCalls = std::max(figures.drawCalls, driver.Drawer().DrawCalls());
  }
  fmt::print(
      "level {}-{}, {} frames: frame {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms, at most {} draw calls, {:.0f} MiB\n",
      level.first, level.second, figures.frames.Count(), figures.frames.Percentile(50), figures.frames.Percentile(99),
      figures.frames.Percentile(100), figures.drawCalls, PeakMebibytes());
  return figures;
}

}  // namespace

void BenchLevel(const Options& options, int stage, int level) { TimeLevel(options, {stage, level}); }

double BenchCrowd(const Options& options, int times) {
  Driver driver(options);
  LaunchWithEverything(driver);
  EnterLevel(driver, 1, 1);
  FindFirst<GamePlayManager>()->StopAllWaves();
  Crowd crowd({kCrowd.zombies * times, kCrowd.bullets * times, kCrowd.particles * times});
  Timings warmUp, steps;
  for (int step = 0; step < kWarmUpSteps + kTimedSteps; ++step) {
    // Smoke is added off the clock, but Reinforce is timed with the step. The first 120 steps go
    // into warmUp, which is never read.
    crowd.AddSmoke();
    (step < kWarmUpSteps ? warmUp : steps).Time([&] {
      crowd.Reinforce();
      driver.Step();
    });
  }
  // Reinforce runs ahead of each step, so one more call makes the counts those that a step starts
  // with.
  crowd.Reinforce();
  const auto [zombies, bullets, particles] = crowd.Count();
  // Hits are averaged over all 720 steps, warm-up included, whereas the percentiles cover only the
  // 600 timed ones.
  fmt::print("{} zombies, {} bullets, {} particles, {:.0f} hits a second: step {:.3f} ms, p99 {:.3f} ms\n", zombies,
             bullets, particles, crowd.Hits() / ((kWarmUpSteps + kTimedSteps) * Time::kStep), steps.Percentile(50),
             steps.Percentile(99));
  return steps.Percentile(50);
}

void Bench(const Options& options) {
  // The level goes first, so that the peak of memory is its own.
  auto [frames, drawCalls] = TimeLevel(options, kBusiestLevel);
  const double step = BenchCrowd(options, 1);
  const double step4x = BenchCrowd(options, 4);
  // Doubled braces are how fmt prints a single one. The times are medians, apart from the one
  // named p99.
  fmt::print(R"({{"step_ms": {:.3f}, "step_ms_4x": {:.3f}, "frame_ms": {:.2f}, "frame_ms_p99": {:.2f}, )"
             R"("draw_calls": {}}})"
             "\n",
             step, step4x, frames.Percentile(50), frames.Percentile(99), drawCalls);
}

}  // namespace playtest
