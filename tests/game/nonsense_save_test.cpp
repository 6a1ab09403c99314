/*
 * Damages the values of a finished save in one chosen way and checks that the game can still be
 * launched and a level played. A Nonsense holds a function that turns one stored value into a bad
 * one. The fixture copies the save when it is built, Spoil must rewrite the chosen keys before the
 * launch, and PlayALevel then enters a level, fights and looks for a gun in the hero's hands.
 */
#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "game/player/player_controller.h"
#include "playtest/level_commands.h"
#include "playtest/reference_player.h"

namespace playtest {
namespace {

using platform::PreferenceValue;

// One way of spoiling a stored value.
struct Nonsense {
  const char* name;
  PreferenceValue (*spoil)(const PreferenceValue& value);
};

// The suite takes its test names from this output, so a name must be unique and hold just letters,
// digits and underscores.
void PrintTo(const Nonsense& nonsense, std::ostream* out) { *out << nonsense.name; }

// In a text, such as a list or JSON, every number becomes this one.
PreferenceValue Become(const PreferenceValue& value, double number) {
  // A plain cast of 1e300 to int would be undefined behaviour, hence the helper.
  if (std::holds_alternative<int>(value)) return TruncateToInt(number);
  if (std::holds_alternative<double>(value)) return number;
  // The sign belongs to the match, so -2.5 is replaced whole and leaves no stray minus before the
  // new number.
  static const std::regex kNumber(R"(-?[0-9.]+)");
  return std::regex_replace(std::get<std::string>(value), kNumber, fmt::to_string(number));
}

PreferenceValue OfAnotherType(const PreferenceValue& value) {
  return std::holds_alternative<std::string>(value) ? PreferenceValue(7) : "seven";
}

PreferenceValue CutShort(const PreferenceValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  // Halves round down, so a text of 9 characters keeps 4, and JSON loses its closing brackets.
  // Numbers pass unchanged.
  return text ? text->substr(0, text->size() / 2) : value;
}

PreferenceValue OfAnotherShape(const PreferenceValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  // The list [1,true] becomes [[null],[null]], which still parses but nests where a plain value
  // was.
  return text ? std::regex_replace(*text, std::regex(R"([0-9.]+|true|false)"), "[null]") : value;
}

const Nonsense kNonsense[] = {
    {"OfAnotherType", OfAnotherType},
    {"CutShort", CutShort},
    {"OfAnotherShape", OfAnotherShape},
    {"Negative", [](const PreferenceValue& value) { return Become(value, -7); }},
    {"OutOfRange", [](const PreferenceValue& value) { return Become(value, 1000); }},
    {"LargestInt", [](const PreferenceValue& value) { return Become(value, std::numeric_limits<int>::max()); }},
    {"Huge", [](const PreferenceValue& value) { return Become(value, 1e300); }},
    {"HugelyNegative", [](const PreferenceValue& value) { return Become(value, -1e300); }}};

class NonsenseSave : public testing::TestWithParam<Nonsense> {
 protected:
  // The finished save holds every key that the game reads.
  NonsenseSave() { driver.CopySave(platform::ContentDirectory() / "../tests/saves/finished.json"); }

  void Spoil(bool (*isChosen)(const std::string& key)) {
    for (const auto& [key, value] : platform::PreferenceValues(driver.Preferences().Values())) {
      if (isChosen(key)) driver.Store(key, GetParam().spoil(value));
    }
  }

  void PlayALevel() {
    driver.Launch("MainMenu");
    EnterLevel(driver, 1, 1);
    driver.Extension<ReferencePlayer>().mode = ReferencePlayer::Mode::Fight;
    driver.Wait(10);
    EXPECT_TRUE(FindFirst<PlayerController>()->activeGun);
  }

  Driver driver;
};

TEST_P(NonsenseSave, InEveryKeyStillLeadsToALevel) {
  Spoil([](const std::string&) { return true; });
  PlayALevel();
}

// Much is read only for a player who has come some way and owns something.
TEST_P(NonsenseSave, BesideSoundProgressStillLeadsToALevel) {
  // The caret binds to completed alone; the other words spare a key wherever they stand in it.
  Spoil([](const std::string& key) { return !std::regex_search(key, std::regex("^completed|INTRO|UNLOCK|EQUIPED")); });
  PlayALevel();
}

INSTANTIATE_TEST_SUITE_P(, NonsenseSave, testing::ValuesIn(kNonsense), testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
