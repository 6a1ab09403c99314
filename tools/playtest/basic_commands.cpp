/*
 * Fills a table with the everyday commands of playtest scripts, each a function given the driver
 * and the words that follow the command. Short commands are lambdas in the table itself, and the
 * longer ones are functions above it. Bad arguments and unmet expectations are thrown as Failure.
 */
#include <fmt/core.h>

#include "playtest/condition.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr double kUsualWaitSeconds = 30;

// The spelling picks the type: "5" in quotes is stored as a string, 5.0 as a float and 5 as an
// int. A number without a point is refused when TruncateToInt does not give the same number back.
void SetPreference(Driver& driver, Words& words) {
  const std::string key = words.Take();
  if (words.NextIsQuoted()) return driver.Preferences().SetString(key, words.Take());
  const std::string digits = words.Take();
  const double number = Words(digits).TakeNumber();
  if (digits.find('.') != digits.npos) return driver.Preferences().SetFloat(key, number);
  if (TruncateToInt(number) != number) throw Failure(fmt::format("{} does not fit an int", digits));
  driver.Preferences().SetInt(key, TruncateToInt(number));
}

void Require(const Verdict& verdict, const std::string& complaint) {
  if (!verdict.holds) throw Failure(verdict.seen.empty() ? complaint : complaint + ": " + verdict.seen);
}

void Until(Driver& driver, Words& words) {
  const Condition condition = ReadCondition(driver, words);
  const double seconds = words.Accept("within") ? words.TakeNumber() : kUsualWaitSeconds;
  // Stray words are refused before the wait rather than after it.
  words.ExpectEnd();
  driver.WaitUntil([&] { return condition().holds; }, seconds);
  // The condition is asked once more after the wait, because its verdict also tells what was seen,
  // while the wait itself needs only yes or no.
  Require(condition(), fmt::format("this did not come true within {} s", seconds));
}

void StrokeKey(Driver& driver, Words& words) {
  const std::string name = words.Take();
  const auto key = EnumFromName<Key>(name);
  if (!key) throw Failure(fmt::format("there is no key named '{}'", name));
  driver.Stroke(*key);
}

void Type(Driver& driver, Words& words) {
  driver.App();
  Input::QueueText(words.Take());
  driver.Step();
}

void TurnWheel(Driver& driver, Words& words) {
  // The target is read in a statement of its own because C++ does not fix the order in which a
  // call's arguments are evaluated, and the words must be taken in turn.
  const Vec2 point = driver.Find(Target::Read(words));
  Input::QueueWheel(point, static_cast<float>(words.TakeNumber()));
  driver.Step();
}

void SetAds(Driver& driver, Words& words) {
  using enum platform::HouseAds::Mode;
  static const std::map<std::string, platform::HouseAds::Mode> kModes = {
      {"watch", Watch}, {"skip", Skip}, {"fail", Fail}, {"none", None}, {"manual", Manual}};
  const auto mode = kModes.find(words.Take());
  if (mode == kModes.end()) throw Failure("expected watch, skip, fail, none or manual");
  driver.SetAdMode(mode->second);
}

void PrintDump(Driver& driver, Words&) {
  driver.App();
  fmt::print("{}", Dump());
}

}  // namespace

void AddBasicCommands(CommandTable& commands) {
  commands["pref"] = SetPreference;
  commands["launch"] = [](Driver& driver, Words& words) { driver.Launch(words.AtEnd() ? kFirstScene : words.Take()); };
  commands["restart"] = [](Driver& driver, Words&) { driver.Restart(); };
  commands["wait"] = [](Driver& driver, Words& words) { driver.Wait(words.TakeNumber()); };
  commands["tap"] = [](Driver& driver, Words& words) { driver.Tap(Target::Read(words)); };
  commands["press"] = [](Driver& driver, Words& words) { driver.Press(Target::Read(words)); };
  commands["move"] = [](Driver& driver, Words& words) { driver.Move(Target::Read(words)); };
  commands["release"] = [](Driver& driver, Words&) { driver.Release(); };
  commands["back"] = [](Driver& driver, Words&) { driver.Back(); };
  commands["key"] = StrokeKey;
  commands["type"] = Type;
  commands["wheel"] = TurnWheel;
  commands["until"] = Until;
  // Judges the condition once, as things stand; "until" is the command that waits for it.
  commands["expect"] = [](Driver& driver, Words& words) { Require(ReadCondition(driver, words)(), "this is not so"); };
  commands["clock"] = [](Driver& driver, Words& words) { driver.Clock().Advance(words.TakeNumber()); };
  commands["ads"] = SetAds;
  commands["shot"] = [](Driver& driver, Words& words) { driver.Shot(words.Take()); };
  commands["dump"] = PrintDump;
}

}  // namespace playtest
