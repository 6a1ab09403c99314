/*
 * Plays clips on numbered tracks, each of which is a layer of ClipPlayer with a queue of entries.
 * The front entry mirrors what the layer plays, so the queue is changed together with each Start.
 * OnClipEnd moves the queue on and then tells the listeners.
 */
#include "engine/animation/skeleton.h"

void Skeleton::Describe(Fields& fields) {
  ClipPlayer::Describe(fields);
  fields.Optional("initialAnimation", initialAnimation);
}

Skeleton::Entry& Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  const Clip& clip = ClipNamed(name);
  // Filled before Start, whose first frame can run hooks that look at or change this track.
  tracks[track] = {Entry{&clip, loop}};
  Start(track, &clip, loop);
  return tracks[track].front();
}

Skeleton::Entry& Skeleton::AddAnimation(int track, std::string_view name, bool loop) {
  if (tracks[track].empty()) return SetAnimation(track, name, loop);
  return tracks[track].emplace_back(Entry{&ClipNamed(name), loop});
}

void Skeleton::ClearTrack(int track) {
  tracks[track].clear();
  Start(track, nullptr, false);
}

void Skeleton::OnEnable() {
  if (Playing(0) || !clips) return;
  const std::string& name = initialAnimation.empty() ? clips->defaultClip : initialAnimation;
  if (!name.empty()) SetAnimation(0, name, ClipNamed(name).loop);
}

void Skeleton::OnClipEnd(std::size_t layer) {
  auto& queue = tracks[layer];
  // Copied, as pop_front destroys the entry and a callback may replace the whole queue.
  const Entry ended = queue.front();
  Delegate<> onStart;
  // A loop with nothing behind it keeps its entry and goes on turning; one with a successor gives
  // way at the end of this turn.
  if (!ended.loop || queue.size() > 1) {
    queue.pop_front();
    if (!queue.empty()) {
      onStart = queue.front().onStart;
      Start(layer, queue.front().clip, queue.front().loop);
    }
  }
  // The callbacks come last, so that they find the track in its new state and may set another
  // animation.
  ended.onComplete();
  onStart();
}
