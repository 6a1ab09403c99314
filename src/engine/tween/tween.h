#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

struct TweenState;

enum class PathShape { Straight, CatmullRom };

// A value that changes over game time, and the handle to it. A tween starts by itself, from the value it finds on its
// first step, eases with OutQuad unless told otherwise, and is gone once it completes, is killed or loses its target
// (in which case it reports nothing). Calls on a tween that is gone do nothing.
//
//   Tween::Move(Object(), target, 0.5f).SetEase(Ease::OutExpo).OnComplete({this, &Coin::Arrive});
class Tween {
 public:
  using Target = Ref<Referent>;

  Tween() = default;

  // `apply` gets the eased progress from 0 to 1. It may capture the target, which it never outlives.
  static Tween Progress(Target target, float seconds, std::function<void(float)> apply);
  static Tween Value(Target target, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Integer(Target target, int from, int to, float seconds, std::function<void(int)> apply);

  static Tween Move(Ref<SceneObject> object, Vec2 to, float seconds);
  static Tween MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds);
  static Tween Scale(Ref<SceneObject> object, Vec2 to, float seconds);
  static Tween Rotate(Ref<SceneObject> object, float toDegrees, float seconds);
  // The opacity of an object and all below it.
  static Tween Opacity(Ref<SceneObject> object, float to, float seconds);

  // For any component with a `color` or a `fill`.
  template <class T>
  static Tween Tint(Ref<T> target, Color to, float seconds) {
    return Member(target, target->color, to, seconds);
  }
  template <class T>
  static Tween Fade(Ref<T> target, float toAlpha, float seconds) {
    return Member(target, target->color.a, toAlpha, seconds);
  }
  template <class T>
  static Tween Fill(Ref<T> target, float to, float seconds) {
    return Member(target, target->fill, to, seconds);
  }

  // Moves at an even pace (and linearly, unless told otherwise) from where the object stands through world points.
  // Waypoint 0 is where it stands, which is points[0] when that is the same place. Each step reports the waypoints
  // passed, then the update, then, at the end, completion and the kill.
  static Tween Path(Ref<SceneObject> object, std::vector<Vec2> points, float seconds,
                    PathShape shape = PathShape::Straight);
  static Tween PathAtSpeed(Ref<SceneObject> object, std::vector<Vec2> points, float unitsPerSecond,
                           PathShape shape = PathShape::Straight);

  // Plays other tweens in turn; fill it with Append, Join, AppendWait and AppendCall.
  static Tween Sequence(Target target);
  Tween Append(const Tween& part) const;
  // Starts together with the part appended last.
  Tween Join(const Tween& part) const;
  Tween AppendWait(float seconds) const;
  Tween AppendCall(Delegate<> call) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetTimeScale(float scale) const;
  // Runs at time scale 0 too.
  Tween InRealTime() const;
  Tween OnUpdate(Delegate<> callback) const;
  Tween OnWaypoint(Delegate<int> callback) const;
  Tween OnComplete(Delegate<> callback) const;
  // After completion, or inside Kill.
  Tween OnKill(Delegate<> callback) const;

  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Play() const;
  void TogglePause() const;
  // Turns it round. Back at its start it pauses.
  void Flip() const;
  // Back to its start, delay included, and paused.
  void Rewind() const;
  // Ends it where it is, without completing.
  void Kill() const;

  static std::vector<Tween> AllOf(Target target);
  static void KillAll(Target target);

  // For the application's frame.
  static void StepAll();

 private:
  explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

  template <class V>
  static Tween Member(Target target, V& member, V to, float seconds) {
    return Progress(target, seconds, [&member, to, from = std::optional<V>()](float t) mutable {
      if (!from) from = member;
      member = t == 1 ? to : Lerp(*from, to, t);
    });
  }
  Tween Change(const std::function<void(TweenState&)>& change) const;

  std::weak_ptr<TweenState> state;
};
