/*
 * Plays the game at random and reports what goes wrong. Play repeats Act, which draws one weighted
 * action that queues input and steps the driver. The driver calls back into Watch before every
 * frame, which counts time, tracks the place and throws when play is stuck, and into WatchNewRun
 * at each launch, which starts the checks afresh. Exceptions unwind through the action to Play,
 * which reports them with the latest inputs and launches again. The frame count and the coverage
 * carry on across launches.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/ui/framework/menu_manager.h"
#include "playtest/level_commands.h"
#include "playtest/reference_player.h"

namespace playtest {
namespace {

constexpr long kSecond = 60;  // In frames.
constexpr long kMinute = 60 * kSecond;

constexpr long kLongestStayInPlace = 6 * kMinute;
constexpr long kLongestStayInScene = 20 * kMinute;
constexpr int kMostEmptyFieldSeconds = 90;
// A restart would hide a dead end, so there is none unless the game has just moved on.
constexpr long kRestartWindow = 10 * kSecond;

constexpr std::size_t kInputsRemembered = 25;
constexpr int kInputsBetweenDrawings = 200;
constexpr int kMostMovesToLevel = 25;

Ref<MenuScreen> FrontScreen() {
  const auto menus = MenuManager::Instance();
  return menus ? menus->FrontScreen() : nullptr;
}

bool IsFighting() {
  const auto level = FindFirst<GamePlayManager>();
  // A level whose time is stopped does not count as a fight.
  return level && level->IsPlaying() && Time::Scale() > 0;
}

std::string Place(Vec2 screenPoint) {
  const Vec2 point = ToScript(screenPoint);
  return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

// The wallet stops at zero, so an overdraft shows as a debit larger than the balance before it.
template <class Change>
void ForbidOverdraft(const char* currency, int openingBalance) {
  // The count is shared because the listener may be copied, and the copies must agree on the last
  // balance.
  const auto check = [currency, before = std::make_shared<int>(openingBalance)](const Change& change) {
    const auto& [amount, balance] = change;
    // With 50 in the wallet, a debit of 80 reports a balance of 0, but 50 - 80 gives -30 and
    // throws. The sum is widened so that two large ints cannot overflow.
    const long long due = std::max(std::exchange(*before, balance), 0) + static_cast<long long>(amount);
    if (due < 0 || balance < 0) throw Failure(fmt::format("the {} balance went down to {}", currency, due));
  };
  EventManager::Instance().AddListener<Change>(check, true);
}

}  // namespace

// The inverted seed gives the monkey numbers unlike those of the game, which gets the seed itself,
// while the same option still repeats both.
Monkey::Monkey(Driver& driver) : driver(driver), random(~driver.options.seed) {
  driver.launching.Add(this, &Monkey::WatchNewRun);
  driver.stepping.Add(this, &Monkey::Watch);
}

void Monkey::Play(double minutes) {
  bool needsLaunch = !driver.IsLaunched();
  // Watch advances the frame count inside the steps, so the length is in game time, whatever the
  // real time.
  for (const double end = static_cast<double>(frame) + minutes * kMinute; static_cast<double>(frame) < end;) {
    // The flag is tested first because App throws when nothing is launched. A fault during the
    // launch itself is not caught here and ends the play.
    if (std::exchange(needsLaunch, false) || driver.App().WantsToQuit()) driver.Launch();
    try {
      Act();
    } catch (const std::exception& fault) {
      Report(fault.what());
      needsLaunch = true;
    }
  }
}

std::string Monkey::Coverage() const {
  return fmt::format("screens: {}\nlevels: {}\n", fmt::join(screens, " "), fmt::join(levels, " "));
}

void Monkey::Act() {
  struct Choice {
    void (Monkey::*action)();
    int weightInMenus;
    int weightInFight;
  };
  static constexpr Choice kChoices[] = {
      {&Monkey::TapControl, 600, 70}, {&Monkey::TapBlindly, 120, 200}, {&Monkey::TapTwoControls, 40, 20},
      {&Monkey::Drag, 60, 250},       {&Monkey::TurnWheel, 10, 5},     {&Monkey::PressBack, 60, 15},
      {&Monkey::Idle, 40, 60},        {&Monkey::Fight, 10, 250},       {&Monkey::HeadForLevel, 30, 0},
      {&Monkey::Minimise, 5, 5},      {&Monkey::ChangeAds, 15, 10},    {&Monkey::MoveClock, 8, 4},
      {&Monkey::Restart, 1, 4}};
  // A pointer to the member picks the column of weights, and the total and the draw must use the
  // same one.
  const auto weight = IsFighting() ? &Choice::weightInFight : &Choice::weightInMenus;
  int total = 0;
  for (const Choice& choice : kChoices) total += choice.*weight;
  const Choice* chosen = kChoices;
  // Each weight is taken off the draw until it falls below zero. In the menus 650 leaves 50 after
  // TapControl's 600, and TapBlindly's 120 takes it below. A weight of 0 is passed over. The draw
  // must stay below the total, or this would run off the table.
  for (int left = random.Range(0, total); (left -= chosen->*weight) >= 0;) ++chosen;

  const int inputsBefore = inputs;
  (this->*chosen->action)();
  // Often too soon for the last input's animation to have ended.
  driver.Step(Chance(0.4f) ? random.Range(1, 4) : random.Range(4, 45));
  // An action may note several inputs or none, so this looks for a multiple of 200 being crossed:
  // going from 198 to 203 draws a frame.
  if (inputs / kInputsBetweenDrawings != inputsBefore / kInputsBetweenDrawings) driver.DrawFrame();
}

void Monkey::TapBlindly() {
  const Vec2 point = AnyPoint();
  Note("tap " + Place(point));
  Stroke(0, point, point, random.Range(0, 8));
}

void Monkey::TapControl() {
  const auto point = LeastTriedControl();
  if (!point) return;
  const int taps = Chance(0.15f) ? random.Range(2, 5) : 1;
  if (taps > 1) Note(fmt::format("... {} times", taps));
  for (int tap = 0; tap < taps; ++tap) Stroke(0, *point, *point, random.Range(0, 6));
}

void Monkey::TapTwoControls() {
  const auto first = LeastTriedControl();
  const auto second = LeastTriedControl();
  if (!first || !second) return;
  Note("... both at once");
  Input::Queue({Touch::Phase::Down, 0, *first});
  // The first finger stays down throughout this stroke. Its release is queued afterwards and waits
  // for the step at the end of Act.
  Stroke(1, *second, *second, random.Range(0, 3));
  Input::Queue({Touch::Phase::Up, 0, *first});
}

void Monkey::Drag() {
  const Vec2 from = (Chance(0.3f) ? LeastTriedControl() : std::nullopt).value_or(AnyPoint());
  const Vec2 to = AnyPoint();
  Note(fmt::format("drag {} to {}", Place(from), Place(to)));
  Stroke(0, from, to, random.Range(2, 90));
}

void Monkey::TurnWheel() {
  Note("wheel");
  const Vec2 point = AnyPoint();
  Input::QueueWheel(point, random.Range(-8.f, 8.f));
}

void Monkey::PressBack() {
  Note("back");
  driver.Back();
}

void Monkey::Idle() { driver.Wait(Chance(0.05f) ? 40 : random.Range(0.5f, 4.f)); }

// A second finger meddles now and then.
void Monkey::Fight() {
  if (!FindFirst<GamePlayManager>()) return;
  auto& mode = driver.Extension<ReferencePlayer>().mode;
  mode = Chance(0.8f) ? ReferencePlayer::Mode::Fight : ReferencePlayer::Mode::Watch;
  Note(mode == ReferencePlayer::Mode::Fight ? "autoplay on" : "autoplay watch");
  for (int seconds = random.Range(3, 70), stopped = 0; seconds > 0 && stopped < 3; --seconds) {
    driver.Wait(1);
    // Three seconds in a row without a fight end the turn early, since the level is then over,
    // paused or not yet begun.
    stopped = IsFighting() ? 0 : stopped + 1;
    if (!Chance(0.05f)) continue;
    const Vec2 point = AnyPoint();
    Note("second finger " + Place(point));
    Stroke(1, point, point, random.Range(0, 20));
  }
  mode = ReferencePlayer::Mode::Off;
}

// The newest open level and the bosses come up more often than the rest.
void Monkey::HeadForLevel() {
  std::vector<std::pair<int, int>> open;
  const GameConfig& config = GameConfig::Instance();
  for (int stage = 1; stage <= config.maxStageAvailable; ++stage) {
    // Levels are tried in order and the first locked one ends its stage, so the last entry in the
    // list is the newest open level.
    for (int level = 1; level <= config.LevelsOfStage(stage) && LevelManager::IsLevelUnlocked(stage, level); ++level) {
      // A stage's last level goes in eight times. With 16 levels open in a stage, that is 8 of its
      // 23 entries.
      open.insert(open.end(), level == config.LevelsOfStage(stage) ? 8 : 1, {stage, level});
    }
  }
  const auto [stage, level] = Chance(0.3f) ? open.back() : open[random.Range(0, static_cast<int>(open.size()))];
  for (int move = 0; move < kMostMovesToLevel && Scenes::ActiveName() == "MainMenu"; ++move) {
    Note(fmt::format("towards {}-{}", stage, level));
    MoveTowardsLevel(driver, stage, level);
    driver.Wait(0.6);
  }
}

// With a finger down, which the window then cancels.
void Monkey::Minimise() {
  const Vec2 point = LeastTriedControl().value_or(AnyPoint());
  Note("... minimise while pressing");
  Input::Queue({Touch::Phase::Down, 0, point});
  driver.Step(random.Range(0, 20));
  Input::ReleaseAll();
  driver.App().SetPaused(true);
  // The time away passes on the clock without any frames, so it uses up none of the monkey's own
  // time.
  driver.Clock().Advance(random.Range(1, 600));
  driver.App().SetPaused(false);
}

void Monkey::ChangeAds() {
  using enum platform::HouseAds::Mode;
  static constexpr std::pair<platform::HouseAds::Mode, const char*> kModes[] = {
      {Watch, "watch"}, {Manual, "manual"}, {Skip, "skip"}, {Fail, "fail"}, {None, "none"}};
  // Half the draws are between the first two modes only, which gives those 35% each and the other
  // three 10% each.
  const auto [mode, name] = kModes[random.Range(0, Chance(0.5f) ? 2 : std::ssize(kModes))];
  Note(fmt::format("ads {}", name));
  driver.SetAdMode(mode);
}

void Monkey::MoveClock() {
  static constexpr int kSpans[] = {60, 3600, 24 * 3600, 40 * 24 * 3600};
  const int span = kSpans[random.Range(0, std::ssize(kSpans))];
  // For a span of 3600 s this goes from 1200 s back to almost an hour ahead, so the game also sees
  // its clock run backwards.
  const int seconds = random.Range(-span / 3, span);
  Note(fmt::format("clock {:+}", seconds));
  driver.Clock().Advance(seconds);
}

void Monkey::Restart() {
  if (frame - placeChangeFrame > kRestartWindow) return;
  Note("restart");
  driver.Restart();
}

Vec2 Monkey::AnyPoint() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

std::optional<Vec2> Monkey::LeastTriedControl() {
  std::optional<Vec2> best;
  std::string bestPath;
  float bestScore = INFINITY;
  for (const Ref<Selectable>& control : FindAll<Selectable>()) {
    const auto point = ReachOf(control->Object()).point;
    if (!point) continue;
    const std::string path = control->Object().Path();
    // The lowest score wins. A control tried 99 times scores between 0 and 10 and a new one
    // between 0 and 1, so new ones are favoured and old ones still come up. Counting by path lets
    // the tally survive launches, which the objects do not.
    const float score = std::sqrt(static_cast<float>(tries[path]) + 1) * random.Value();
    if (score < bestScore) std::tie(best, bestPath, bestScore) = std::tie(point, path, score);
  }
  if (!best) return {};
  ++tries[bestPath];
  Note("tap " + bestPath);
  return best;
}

// With no frames, the press and the release fall in the same one.
void Monkey::Stroke(int finger, Vec2 from, Vec2 to, int frames) {
  Input::Queue({Touch::Phase::Down, finger, from});
  for (int i = 1; i <= frames; ++i) {
    driver.Step();
    // Queued after the step, so each move is seen in the next frame, and the last one lands on the
    // end point.
    if (from != to) Input::Queue({Touch::Phase::Move, finger, Lerp(from, to, float(i) / float(frames))});
  }
  Input::Queue({Touch::Phase::Up, finger, to});
  if (frames > 0) driver.Step();
}

void Monkey::Note(const std::string& input) {
  // Notes that begin with dots describe another input and are not counted as one.
  if (!input.starts_with("...")) ++inputs;
  lastInputs.push_back(fmt::format("{:8.2f} {}: {}", static_cast<double>(frame) / kSecond, place, input));
  if (driver.options.verbose) fmt::print("{}\n", lastInputs.back());
  if (lastInputs.size() > kInputsRemembered) lastInputs.pop_front();
}

void Monkey::WatchNewRun() {
  // A fault may have cut Fight short before it could switch the reference player off.
  driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Off;
  placeChangeFrame = sceneChangeFrame = frame;
  Scenes::Loaded().Add([this](const auto&...) { sceneChangeFrame = frame; });
  ForbidOverdraft<OnGoldChange>("gold", PlayerPrefsManager::GetGolds());
  ForbidOverdraft<OnRubyChange>("ruby", PlayerPrefsManager::GetRubys());
}

void Monkey::Watch() {
  ++frame;
  const auto front = FrontScreen();
  const std::string now = Scenes::ActiveName() + (front ? "/" + front->Type().name : "");
  if (std::exchange(place, now) != now) {
    placeChangeFrame = frame;
    // Coverage takes the screen's name alone when there is one, and the scene's otherwise.
    screens.insert(front ? front->Type().name : now);
  }
  // The checks below run once a second, which is why the empty field is counted in seconds.
  if (frame % kSecond != 0) return;

  if (IsFighting()) {
    levels.insert(FindFirst<GamePlayManager>()->GetLevelId());
    ++emptyFieldSeconds;
  }
  // Any enemy, or having no level at all, starts the count again. A paused fight neither adds to
  // it nor clears it.
  if (FindFirst<BaseEnemy>() || !FindFirst<GamePlayManager>()) emptyFieldSeconds = 0;
  if (emptyFieldSeconds > kMostEmptyFieldSeconds) throw Failure("the level goes on with nobody to fight");
  // Changing screens restarts the first limit, so the second is there to catch going round in
  // circles within one scene.
  if (frame - placeChangeFrame > kLongestStayInPlace || frame - sceneChangeFrame > kLongestStayInScene) {
    throw Failure("dead end: no input leaves " + place);
  }
}

void Monkey::Report(const std::string& fault) {
  ++faults;
  // The game's state is dumped only while there is an application to read it from.
  fmt::print("fault at {:.2f} s: {}\nafter\n{}\n{}\n", static_cast<double>(frame) / kSecond, fault,
             fmt::join(lastInputs, "\n"), driver.IsLaunched() ? Dump() : "");
}

}  // namespace playtest
