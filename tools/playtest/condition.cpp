/*
 * Turns the words of a condition into a function that can be asked again and again. ReadCondition
 * picks a reader by the first word, and the reader takes its words at once, so a malformed
 * condition fails when read and not when judged. The function looks at the game or the save afresh
 * on each call, and those that capture the driver hold it by reference.
 */
#include "playtest/condition.h"

#include <fmt/core.h>

#include "engine/audio/sound.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

// `OP VALUE`. Two numbers compare as numbers, anything else as text.
class Comparison {
 public:
  // Relies on the order in which the members are declared: `op` is taken first, then the next word
  // is only looked at for `isText`, then it is taken as `wanted`. Moving a member would break the
  // parsing.
  explicit Comparison(Words& words) : op(words.Take()), isText(!words.NextIsNumber()), wanted(words.Take()) {
    if (!std::set<std::string>{"==", "!=", "<", "<=", ">", ">="}.contains(op)) {
      throw Failure(fmt::format("'{}' is no comparison", op));
    }
  }

  // What a missing value reads as.
  std::string Blank() const { return isText ? "" : "0"; }

  Verdict Judge(const std::string& actual) const {
    // If the actual value is no number, the two are compared as text even though a number was
    // wanted.
    const auto number = isText ? std::nullopt : ParseNumber(actual);
    const std::partial_ordering order = number ? *number <=> *ParseNumber(wanted) : actual <=> wanted;
    // `!=` goes first because it ends in '=' too. Equal values satisfy the operators that end in
    // '='. Otherwise the first character decides: 2 against 3 gives '<', which suits `<` and `<=`,
    // while `==` matches neither sign.
    const bool holds = op == "!=" ? order != 0 : order == 0 ? op.ends_with('=') : op[0] == (order < 0 ? '<' : '>');
    return {holds, fmt::format("it is '{}'", actual)};
  }

 private:
  std::string op;
  bool isText;
  std::string wanted;
};

// A float is shown no more finely than the game set it, so that 0.1 equals 0.1.
std::string TextOf(const platform::PreferenceValue& value) {
  const double* number = std::get_if<double>(&value);
  // A float 0.1 widened to double would print as 0.10000000149011612. Whole numbers stay doubles,
  // since a float such as 123456792 would print as 1.2345679e+08.
  if (number && static_cast<float>(*number) == *number && *number != std::trunc(*number)) {
    return fmt::format("{}", static_cast<float>(*number));
  }
  return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

Condition Not(Driver& driver, Words& words) {
  // The inner condition is read now, and may itself begin with `not`. What it saw is passed on
  // unchanged.
  return [inner = ReadCondition(driver, words)] {
    const Verdict verdict = inner();
    return Verdict{!verdict.holds, verdict.seen};
  };
}

Condition SceneIs(Driver&, Words& words) {
  return [name = words.Take()] { return Verdict{Scenes::ActiveName() == name}; };
}

Condition ScreenIsOpen(Driver&, Words& words) {
  return [name = words.Take()] { return Verdict{static_cast<bool>(FirstActive(name))}; };
}

Condition TextIsShown(Driver&, Words& words) {
  return [fragment = words.Take()] {
    const auto says = [&](const Ref<Text>& text) { return text->PlainText().find(fragment) != std::string::npos; };
    return Verdict{std::ranges::any_of(VisibleTexts(), says)};
  };
}

Condition PreferenceIs(Driver& driver, Words& words) {
  // Taken in a statement of its own, ahead of the comparison that follows it in the words.
  const std::string key = words.Take();
  return [&driver, key, comparison = Comparison(words)] {
    const platform::PreferenceValues& values = driver.Preferences().Values();
    // A key that is not in the save passes `== 0`.
    return comparison.Judge(values.contains(key) ? TextOf(values.at(key)) : comparison.Blank());
  };
}

Condition FieldIs(Driver&, Words& words) {
  const std::string path = words.Take();
  return [path, comparison = Comparison(words)] {
    const ValueView view = FollowPath(path).value;
    // Unlike a missing preference, a path that leads nowhere fails whatever the comparison, so
    // with `not` in front it holds.
    return view ? comparison.Judge(view.type->Text(view.value)) : Verdict{false, "the path leads nowhere"};
  };
}

Condition WasLogged(Driver& driver, Words& words) {
  return [&driver, fragment = words.Take()] { return Verdict{driver.HasLogged(fragment)}; };
}

Condition WasPlayed(Driver& driver, Words& words) {
  const std::string name = words.Take();
  // A misspelt name would otherwise just never be heard.
  if (!Sound::Named(name)) throw Failure(fmt::format("there is no sound named '{}'", name));
  return [&driver, name] { return Verdict{driver.HasPlayed(name)}; };
}

Condition HasQuit(Driver& driver, Words&) {
  return [&driver] { return Verdict{driver.App().WantsToQuit()}; };
}

}  // namespace

Condition ReadCondition(Driver& driver, Words& words) {
  static const std::map<std::string, Condition (*)(Driver&, Words&)> kReaders = {
      {"not", Not},       {"scene", SceneIs}, {"screen", ScreenIsOpen}, {"text", TextIsShown}, {"pref", PreferenceIs},
      {"field", FieldIs}, {"log", WasLogged}, {"sound", WasPlayed},     {"quit", HasQuit}};
  const std::string kind = words.Take();
  if (!kReaders.contains(kind)) throw Failure(fmt::format("there is no condition '{}'", kind));
  // Only the save is there before the game is.
  if (kind != "not" && kind != "pref") driver.App();
  return kReaders.at(kind)(driver, words);
}

// Takes the words by value, so the caller's place in them does not move. Words left over are an
// error.
bool Holds(Driver& driver, Words condition) {
  const Condition read = ReadCondition(driver, condition);
  condition.ExpectEnd();
  return read().holds;
}

}  // namespace playtest
