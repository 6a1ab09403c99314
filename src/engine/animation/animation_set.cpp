/*
 * Reads animation content into immutable sets and works out what a track shows at a given time.
 * AnimationSet::FromContent first flattens the chain of "extends", then reads the clips,
 * flattening each one's chain of "like", and last the transitions between them. Clip names in
 * "like", "next", "default" and the transitions are checked during reading, against the merged
 * clips. Sets asked for by name are kept for the run in a shared table. Once a set is built,
 * players look clips up with Find and call Track::Sample on the tracks.
 */
#include "engine/animation/animation_set.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/content/content_files.h"
#include "engine/core/per_run.h"

namespace {

// Inheritance merges down to a property and replaces its keys whole.
constexpr int kLevelsInClip = 3;
// Counted from a clip, a property lies three levels down: "tracks", the target, the property.
// Counted from a file, "clips" and the clip's name come first, hence two more.
constexpr int kLevelsInFile = kLevelsInClip + 2;
constexpr int kDeepestExtension = 16;

PerRun<std::map<std::string, AnimationSet>> loaded;

template <class T>
T ValueOr(const ContentNode& node, T fallback) {
  return node.IsNull() ? fallback : ReadValue<T>(node);
}

// Needs at least one key, in order of time. Before the first key its value holds, and after the
// last key that one's does. Numbers and colours are blended between keys, while flags and sprites
// keep the previous value until the next key is reached.
template <class T>
T At(const Keys<T>& property, float time) {
  const auto& keys = property.keys;
  // The comparison is strict, so a time exactly on a key counts as past it. That also keeps the
  // division below away from zero, since next->time > time >= previous.time. With keys at 1 and 3,
  // time 1.5 gives a share of 0.25 before easing.
  const auto next = std::ranges::find_if(keys, [&](const auto& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const auto& previous = *std::prev(next);
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Color>) {
    if (next != keys.end()) {
      return Lerp(previous.value, next->value,
                  Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
    }
  }
  return previous.value;
}

// Keys come either as a map from time to key or as a list without times, which is spread over the
// clip's length by index. The first item of a key is its value and an optional second one its
// ease; otherwise the given ease applies.
template <class T>
Keys<T> ReadKeys(const ContentNode& node, float length, Ease ease) {
  Keys<T> property;
  const auto add = [&](float time, const ContentNode& key) {
    if (key.Items().empty()) key.Fail("a key needs a value");
    property.keys.push_back(
        {time, ReadValue<T>(key.Items()[0]), key.Items().size() > 1 ? ReadValue<Ease>(key.Items()[1]) : ease});
  };
  if (node.IsMap()) {
    for (const auto& [time, key] : node.Entries()) add(key.WithText(time).Float(), key);
    // At() looks for the first key that is later than the time, so the order in which the map was
    // written must not matter.
    std::ranges::sort(property.keys, {}, &Keys<T>::Key::time);
  } else {
    const auto items = node.Items();
    // With an empty list the body does not run, so the unsigned size() - 1 is not evaluated there.
    for (std::size_t i = 0; i < items.size(); ++i) add(length * Fraction(i, items.size() - 1), items[i]);
  }
  return property;
}

Track ReadTrack(const std::string& target, const ContentNode& node, float length, Ease ease) {
  node.AllowKeys({"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "color", "active", "sprite"});
  const auto number = [&](std::string_view name) { return ReadKeys<float>(node[name], length, ease); };
  // The values are matched to Track's members by position. Seven of them have the same type, so a
  // change of order in Track would swap properties without a compile error.
  return {target,
          number("x"),
          number("y"),
          number("rotation"),
          number("scale"),
          number("scaleX"),
          number("scaleY"),
          number("alpha"),
          ReadKeys<Color>(node["color"], length, ease),
          ReadKeys<bool>(node["active"], length, ease),
          ReadKeys<Sprite>(node["sprite"], length, ease)};
}

// Resolves the clip named by "like" first, then lays this clip's own entries over the result, so
// the nearest clip in the chain wins.
ContentNode ExpandClip(const ContentNode& clips, const ContentNode& clip, int depth = 0) {
  const ContentNode& like = clip["like"];
  if (like.IsNull()) return clip;
  // The depth is what ends a circle of clips that name each other. It starts at 0, so a chain
  // fails at depth 17 if the clip there still has a "like".
  if (clips[like.Text()].IsNull() || depth > kDeepestExtension) like.Fail("'like' must name another clip");
  return ExpandClip(clips, clips[like.Text()], depth + 1).OverriddenBy(clip, kLevelsInClip);
}

// A missing name becomes an empty string, which the callers use for "none".
std::string ClipName(const ContentNode& clips, const ContentNode& name) {
  if (name.IsNull()) return "";
  if (clips[name.Text()].IsNull()) name.Fail(fmt::format("there is no clip named '{}'", name.Text()));
  return name.Text();
}

Clip ReadClip(const ContentNode& clips, const std::string& name) {
  const ContentNode node = ExpandClip(clips, clips[name]);
  node.AllowKeys({"like", "length", "speed", "loop", "ease", "next", "tracks", "events"});
  Clip clip{name, ValueOr(node["length"], 0.f), ValueOr(node["speed"], 1.f), ValueOr(node["loop"], false),
            ClipName(clips, node["next"])};
  // A length of 0 is accepted for a clip that does not loop. Speed has to be positive because
  // Clip::Duration() divides by it.
  if (clip.speed <= 0 || clip.length < 0 || (clip.loop && clip.length == 0))
    node.Fail("the length and speed must be above 0");
  for (const auto& [target, track] : node["tracks"].Entries()) {
    clip.tracks.push_back(ReadTrack(target, track, clip.length, ValueOr(node["ease"], Ease::InOutSine)));
  }
  for (const ContentNode& event : node["events"].Items()) {
    event.AllowKeys({"time", "call", "argument"});
    clip.events.push_back({event["time"].Float(), event["call"].Text(), {event["argument"]}});
    if (clip.events.back().time > clip.length) event.Fail("the event lies beyond the end of its clip");
  }
  // Players walk the events with a rising index, so they must be in order of time. The stable sort
  // keeps events at the same time in the order they were written.
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  return clip;
}

// The condition is "name", "not name" or "name > number".
AnimationSet::Transition ReadTransition(const ContentNode& clips, const ContentNode& node, const ContentNode& from) {
  node.AllowKeys({"from", "to", "when"});
  AnimationSet::Transition transition{from.Is("any") ? "" : ClipName(clips, from), ClipName(clips, node["to"])};
  if (transition.to.empty()) node.Fail("a transition needs a 'to'");
  // "speed > 0.5" gives the parameter "speed" and the threshold 0.5; "not grounded" gives
  // "grounded" and isNegated. With no condition the parameter stays empty, which marks a
  // transition for the end of a clip.
  std::istringstream words(ValueOr<std::string>(node["when"], ""));
  words >> transition.parameter;
  transition.isNegated = transition.parameter == "not";
  if (transition.isNegated) words >> transition.parameter;
  if (std::string sign; words >> sign && (sign != ">" || !(words >> transition.threshold))) {
    node.Fail("expected 'name', 'not name' or 'name > number'");
  }
  return transition;
}

// A name is replaced by its file's content, and a file by its base with its own entries laid over.
// Both steps add to the depth: in a chain of names the files sit at depths 1, 3, 5 and so on, so
// the ninth, at 17, fails.
ContentNode ExpandFile(const ContentNode& node, int depth = 0) {
  if (depth > kDeepestExtension) node.Fail("these animations extend each other in a circle");
  if (node.IsScalar()) {
    const std::string file = "animations/" + node.Text() + ".yaml";
    if (!Content::Exists(file)) node.Fail(fmt::format("there are no animations named '{}'", node.Text()));
    return ExpandFile(Content::ReadYaml(file), depth + 1);
  }
  return node["extends"].IsNull() ? node : ExpandFile(node["extends"], depth + 1).OverriddenBy(node, kLevelsInFile);
}

}  // namespace

void Track::Sample(float time, PartPose& out) const {
  if (x) out.pose.offset.x = At(x, time);
  if (y) out.pose.offset.y = At(y, time);
  if (rotation) out.pose.rotation = At(rotation, time);
  if (scale || scaleX || scaleY) {
    // The common scale multiplies both axes, and an axis without keys counts as 1: scale 2 with
    // scaleX 0.5 gives (1, 2).
    out.pose.scale = Vec2{scaleX ? At(scaleX, time) : 1, scaleY ? At(scaleY, time) : 1} * (scale ? At(scale, time) : 1);
  }
  // A colour key keeps the alpha that is already there, so that fading is left to the alpha keys
  // below.
  if (color) out.tint = At(color, time).WithAlpha(out.tint.a);
  if (alpha) out.tint.a = Clamp01(At(alpha, time));
  if (active) out.active = At(active, time);
  if (sprite) out.sprite = At(sprite, time);
}

AnimationSet AnimationSet::FromContent(const ContentNode& node) {
  if (node.IsScalar() && loaded->contains(node.Text())) return loaded->at(node.Text());

  const ContentNode file = ExpandFile(node);
  file.AllowKeys({"extends", "shared", "default", "clips", "transitions"});
  const ContentNode& clips = file["clips"];
  Data data{node.IsScalar() ? node.Text() : node.Place(), {}, ClipName(clips, file["default"])};
  for (const auto& entry : clips.Entries()) data.clips.push_back(ReadClip(clips, entry.key));
  for (const ContentNode& transition : file["transitions"].Items()) {
    // A transition that lists several clips under "from" becomes one entry for each, in the order
    // written. Animator takes the first that fits, so that order is also their priority.
    for (const ContentNode& from : transition["from"].Items())
      data.transitions.push_back(ReadTransition(clips, transition, from));
  }

  AnimationSet set;
  // Copies of the set share this data, so the clip pointers that Find hands out stay valid while
  // one of them lives.
  set.data = std::make_shared<const Data>(std::move(data));
  if (node.IsScalar()) (*loaded)[node.Text()] = set;
  return set;
}

const Clip* AnimationSet::Find(std::string_view clip) const {
  if (!data) return nullptr;
  const auto found = std::ranges::find(data->clips, clip, &Clip::name);
  return found == data->clips.end() ? nullptr : &*found;
}
