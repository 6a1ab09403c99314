/*
 * Plays clips on layers and applies them in two ways: child objects are posed directly through
 * bindings, and a rig asks for its pose through PoseRig. Start puts a clip on a layer, undoes what
 * the previous one did to its objects and lists the player for StepAll. Each step lets the
 * subclass choose clips and then advances the layers, firing events and OnClipEnd on the way.
 * Since those calls can start other clips, each layer counts its starts, and Advance stops when
 * the count has changed.
 */
#include "engine/animation/clip_player.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/time.h"

namespace {

constexpr float kBlendSeconds = 0.1f;
// A clip counts as ended when it is this close to its end, so that rounding in the summed steps
// does not cost it another frame.
constexpr float kTolerance = 1e-4f;

// Those that have something to play.
PerRun<std::vector<Ref<ClipPlayer>>> players;

// The target "." uses the slot just after the rig's parts, so poses must hold one more element
// than there are parts. Targets that are not parts are skipped, as they may be child objects.
void SampleRig(const Clip& clip, float time, const Rig& rig, std::vector<PartPose>& poses) {
  for (const Track& track : clip.tracks) {
    const int part = track.target == "." ? static_cast<int>(rig->parts.size()) : rig.IndexOf(track.target);
    if (part >= 0) track.Sample(time, poses[part]);
  }
}

}  // namespace

void ClipPlayer::Describe(Fields& fields) {
  fields.Required("clips", clips);
  fields.Optional("speed", speed);
  fields.Optional("unscaled", unscaled);
  fields.Optional("ignoreEvents", ignoreEvents);
}

void ClipPlayer::Validate() {
  for (const Clip& clip : clips->clips) {
    for (const Clip::Event& event : clip.events) {
      if (!ignoreEvents && !ListenerOf(event.call)) {
        throw std::invalid_argument(
            fmt::format("the clip '{}' calls '{}', which nothing here declares", clip.name, event.call));
      }
    }
  }
}

const Clip& ClipPlayer::ClipNamed(std::string_view name) const {
  const Clip* clip = clips.Find(name);
  if (!clip) throw ContentError(fmt::format("{}: '{}' has no clip named '{}'", Description(), clips.Name(), name));
  return *clip;
}

float ClipPlayer::Progress(std::size_t layer) const {
  const Clip* clip = Playing(layer);
  // Half way through the third turn of a loop this is 2 + 0.5 = 2.5. Without a clip, or with one
  // of length 0, it is 1, which reads as finished.
  return clip && clip->length > 0 ? layers[layer].turns + layers[layer].now.time / clip->length : 1;
}

// On a figure, "." and the names of its parts belong to the rig.
Ref<SceneObject> ClipPlayer::ObjectOf(const Track& track) const {
  if (track.target == "." && GetComponent<RigRenderer>()) return {};
  return Object().Find(track.target);
}

void ClipPlayer::Start(std::size_t index, const Clip* clip, bool loop, float progress) {
  if (layers.size() <= index) layers.resize(index + 1);
  // Taken out before the layer is overwritten, since they are still needed to put the old clip's
  // objects back.
  const std::vector<Binding> released = std::move(layers[index].bindings);
  ClipLayer& layer = layers[index] = {.now = {clip, clip ? progress * clip->length : 0},
                                      .before = layers[index].now,
                                      .blendLeft = kBlendSeconds,
                                      .loop = loop,
                                      .starts = layers[index].starts + 1};
  // Must come before the new bindings are made. They record each object's present look as its
  // rest, which would otherwise be the last frame of the old clip.
  for (const Binding& binding : released) Apply(binding, binding.rest);
  if (!clip) return;

  // Skips events before the starting point. Started half way through a clip of length 2, an event
  // at 0.8 is passed over, while one at exactly 1 still fires in the next Advance.
  while (layer.nextEvent < clip->events.size() && clip->events[layer.nextEvent].time < layer.now.time)
    ++layer.nextEvent;
  for (const Track& track : clip->tracks) {
    const Ref<SceneObject> object = ObjectOf(track);
    if (!object) continue;
    const auto holder = object->GetComponent<SpriteHolder>();
    // Tint, activity and sprite are read from the object, but the rest pose itself is a default
    // one.
    layer.bindings.push_back(
        {&track, object, {{}, object->tint, object->IsActive(), holder ? holder->sprite : Sprite()}});
  }
  PoseObjects(layer);
  if (!std::exchange(isListed, true)) players->emplace_back(this);
}

void ClipPlayer::Apply(const Binding& binding, const PartPose& pose) {
  if (!binding.object) return;
  const Track& track = *binding.track;
  SceneObject& object = *binding.object;
  // SetPose takes the whole pose, so a track that keys only x also writes the default rotation and
  // scale.
  if (track.x || track.y || track.rotation || track.scale || track.scaleX || track.scaleY) object.SetPose(pose.pose);
  // Colour and alpha are written apart, so a track with just one of them leaves the other as it is
  // on the object.
  if (track.color) object.tint = pose.tint.WithAlpha(object.tint.a);
  if (track.alpha) object.tint.a = pose.tint.a;
  if (const auto holder = track.sprite ? object.GetComponent<SpriteHolder>() : nullptr) holder->sprite = pose.sprite;
  if (track.active && object.IsActive() != *pose.active) object.SetActive(*pose.active);
}

void ClipPlayer::PoseObjects(const ClipLayer& layer) {
  // By index, since activating an object runs hooks that may start another clip.
  for (std::size_t i = 0; i < layer.bindings.size(); ++i) {
    PartPose pose;
    layer.bindings[i].track->Sample(layer.now.time, pose);
    Apply(layer.bindings[i], pose);
  }
}

void ClipPlayer::PoseRig(const Rig& rig, std::vector<PartPose>& poses) const {
  for (const ClipLayer& layer : layers) {
    if (!layer.now.clip) continue;
    const bool blends = layer.before.clip && layer.blendLeft > 0;
    // The old clip is sampled over the same result of the lower layers as the new one. When
    // nothing blends, this stays empty and the loop below does not run.
    std::vector<PartPose> before = blends ? poses : std::vector<PartPose>();
    if (blends) SampleRig(*layer.before.clip, layer.before.time, rig, before);
    SampleRig(*layer.now.clip, layer.now.time, rig, poses);

    // The old clip's part falls from 1 to 0: with 0.025 seconds left it is a quarter. Its own time
    // stands still meanwhile, and only offset, rotation and scale are blended.
    const float share = layer.blendLeft / kBlendSeconds;
    for (std::size_t i = 0; i < before.size(); ++i) {
      Pose& pose = poses[i].pose;
      pose.offset = Lerp(pose.offset, before[i].pose.offset, share);
      // Turns the short way round. From 350 to 10 degrees the difference is 340, which the
      // remainder makes -20, so half way the angle is 0 rather than 180.
      pose.rotation += std::remainder(before[i].pose.rotation - pose.rotation, 360.f) * share;
      pose.scale = Lerp(pose.scale, before[i].pose.scale, share);
    }
  }
}

// Events and the end of a clip run game code, which may start another clip or switch this component off.
void ClipPlayer::Advance(std::size_t index, float seconds) {
  ClipLayer& layer = layers[index];
  layer.blendLeft -= seconds;
  if (!layer.now.clip || layer.hasEnded) return;
  const Clip& clip = *layer.now.clip;
  // Holds the count from the beginning of this call. A different count means that Start has run on
  // this layer since, so the local clip and times no longer describe it.
  const auto isInterrupted = [&, starts = layer.starts] { return layer.starts != starts || !IsRunning(); };

  // Each pass plays up to the end of the clip at most. At 0.9 of a clip of length 1 with 0.25
  // left, the first pass stops at 1 and fires the events up to there; a loop then goes on with the
  // remaining 0.15.
  for (float left = seconds * clip.speed;;) {
    const float reach = layer.now.time + left;
    const bool ends = reach + kTolerance >= clip.length;
    layer.now.time = ends ? clip.length : reach;
    PoseObjects(layer);
    while (!isInterrupted() && layer.nextEvent < clip.events.size() &&
           clip.events[layer.nextEvent].time <= layer.now.time) {
      // The index moves on before the call. If the listener starts another clip, moving it
      // afterwards would skip an event of that one.
      const Clip::Event& event = clip.events[layer.nextEvent++];
      if (const Ref<SceneObject> listener = ignoreEvents ? nullptr : ListenerOf(event.call))
        listener->Call(event.call, event.argument);
    }
    if (!ends || isInterrupted()) return;

    layer.hasEnded = !layer.loop || clip.length == 0;
    if (!layer.hasEnded) {
      // Rewound before OnClipEnd, so that the hook finds the layer already in its new turn.
      layer.now.time = 0;
      layer.nextEvent = 0;
      ++layer.turns;
    }
    OnClipEnd(index);
    if (isInterrupted() || layer.hasEnded) return;
    // The tolerance can end a clip slightly early, which would make the rest negative.
    left = std::max(reach - clip.length, 0.f);
  }
}

Ref<SceneObject> ClipPlayer::ListenerOf(std::string_view method) const {
  Ref<SceneObject> object = Object();
  while (object && !object->HasMethod(method)) object = object->Parent();
  return object;
}

void ClipPlayer::Step() {
  ChooseClips();
  const float seconds = (unscaled ? Time::kStep : Time::Delta()) * speed;
  // Checked again for each layer, because a callback from one layer may switch the component off.
  // At time scale 0 nothing advances unless the player is unscaled, though ChooseClips has still
  // run.
  for (std::size_t i = 0; i < layers.size() && seconds > 0 && IsRunning(); ++i) Advance(i, seconds);
}

void ClipPlayer::StepAll() {
  auto& all = *players;
  // The count is fixed beforehand, so players listed during the pass wait for the next one.
  // Indices are used because adding to the vector may move its elements.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    ClipPlayer* player = all[i].Get();
    if (!player || !player->IsRunning()) continue;
    // Caught for each player on its own, so that a failing callback does not keep the rest from
    // stepping.
    try {
      player->Step();
    } catch (const std::exception& exception) {
      Log::Fault(player->Description(), exception);
    }
  }
  std::erase(all, Ref<ClipPlayer>());
}
