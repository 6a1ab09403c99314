// Commands that do what no player can, for trying a piece of the game on its own.

#include <fmt/core.h>

#include "playtest/script.h"

namespace playtest {
namespace {

void Spawn(Driver& driver, Words& words) {
  if (!driver.IsLaunched()) {
    driver.LaunchEmpty();
    Instantiate(Template::FromText(R"({name: Camera, Camera: {background: "#39424e"}})"));
  }
  const std::string name = words.Take();
  const Template original = Template::Named(name);
  if (!original) throw Failure(fmt::format("there is no template named '{}'", name));
  Placement placement;
  // The braces matter: they fix the order of evaluation, so the first number is x and the second
  // y.
  if (!words.AtEnd()) placement.position = Vec2{words.TakeNumber(), words.TakeNumber()};
  Instantiate(original, placement);
  // Runs a frame, so that the next command finds the new object already stepped.
  driver.Step();
}

void Call(Driver& driver, Words& words) {
  driver.App();
  const std::string path = words.Take();
  // Splits at the last dot, so the path may have dots of its own: `A.b.Run` calls `Run` on what
  // `A.b` leads to.
  const std::size_t dot = path.rfind('.');
  if (dot == path.npos) throw Failure("expected Class.Method");
  // Gives null both when the path refers to nothing and when it ends at something that is not a
  // component.
  auto* component = dynamic_cast<Component*>(FollowPath(path.substr(0, dot)).referent);
  if (!component) throw Failure(fmt::format("there is no active {}", path.substr(0, dot)));
  const Fields::Callable* method = component->Type().fields.FindMethod(path.substr(dot + 1));
  if (!method) throw Failure(fmt::format("{} declares no method '{}'", component->Type().name, path.substr(dot + 1)));

  Argument argument;
  // A quoted word is passed as plain text and a bare one is parsed as content. With no word left,
  // the argument stays as it was made.
  if (words.NextIsQuoted()) {
    argument.value = words.Take();
  } else if (!words.AtEnd()) {
    argument.authored = ContentNode::Parse(words.Take(), "the argument");
  }
  (*method)(*component, argument);
  driver.Step();
}

void UseSettings(Driver& driver, Words& words) {
  try {
    driver.UseSettings(platform::Settings::Parse(words.Take()));
  } catch (const std::runtime_error& error) {
    // Parse and the driver's own call are both covered, so either one's runtime error ends as a
    // Failure.
    throw Failure(fmt::format("the settings are wrong: {}", error.what()));
  }
}

}  // namespace

void AddDevelopmentCommands(CommandTable& commands) {
  commands["spawn"] = Spawn;
  commands["call"] = Call;
  commands["settings"] = UseSettings;
}

}  // namespace playtest
