/*
 * Turns the ways a script can name a place into a Target: a printable name and a function that
 * finds the place. The searching happens inside that function, through VisibleTexts, FollowPath
 * and ReachOf, so building a target for a label or a path does not need it to exist yet.
 */
#include "playtest/target.h"

#include <fmt/core.h>

#include "engine/ui/selectable.h"

namespace playtest {
namespace {

Reach LocateLabel(const std::string& text) {
  auto labels = VisibleTexts();
  std::erase_if(labels, [&](const Ref<Text>& label) { return label->PlainText() != text; });
  const auto isLoose = [](const Ref<Text>& label) { return !label->Object().GetComponentInParent<Selectable>(); };
  // With no matches all_of is true and nothing is erased.
  if (!std::ranges::all_of(labels, isLoose)) std::erase_if(labels, isLoose);

  Reach reach{.obstacle = "no visible label says that"};
  for (const Ref<Text>& label : labels) {
    // The first reachable label wins; if none is, the obstacle of the last one tried is reported.
    reach = ReachOf(label->Object());
    if (reach.point) break;
  }
  return reach;
}

Reach LocatePath(const std::string& path) {
  Referent* referent = FollowPath(path).referent;
  // A null referent fails both casts and ends at the message below.
  if (const auto* component = dynamic_cast<Component*>(referent)) return ReachOf(component->Object());
  if (const auto* object = dynamic_cast<SceneObject*>(referent)) return ReachOf(*object);
  return {.obstacle = "it leads to no object"};
}

}  // namespace

Target Target::At(Vec2 screenPoint) {
  return {"the point", [=] { return Reach{screenPoint}; }};
}

Target Target::Label(const std::string& text) {
  return {fmt::format("\"{}\"", text), [=] { return LocateLabel(text); }};
}

Target Target::Path(const std::string& path) {
  return {path, [=] { return LocatePath(path); }};
}

Target Target::Of(Ref<SceneObject> object) {
  // The name is read now, while the object is checked again at each call of locate.
  return {object->Path(), [=] { return object ? ReachOf(*object) : Reach{.obstacle = "it is gone"}; }};
}

Target Target::Read(Words& words) {
  if (words.NextIsQuoted()) return Label(words.Take());
  if (!words.NextIsNumber()) return Path(words.Take());
  // Braces evaluate from left to right, so X is taken before Y; function arguments would not
  // promise that order.
  return At(ToScreen({words.TakeNumber(), words.TakeNumber()}));
}

}  // namespace playtest
