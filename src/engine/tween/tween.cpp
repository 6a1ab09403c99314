/*
 * Moves values over time and reports their progress through callbacks. The list of tweens owns
 * each TweenState while Tween handles only point to it weakly, and changes through a handle pass
 * through Change, which ignores a tween that is gone. Each frame StepAll calls Step on the live
 * tweens; Step turns the frame's time into a new position, and Seek applies it, drives the parts
 * and runs the callbacks. A part leaves the list at the end of StepAll and is from then on owned
 * and driven by its sequence.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/time.h"
#include "engine/tween/polyline.h"

struct TweenState {
  struct Part {
    std::shared_ptr<TweenState> tween;
    float start;
  };

  bool IsLive() const { return !killed && target; }

  // The flag is set before the handler runs, so a handler that kills the tween again does not
  // cause a second report.
  void Kill() {
    if (!std::exchange(killed, true)) onKill();
  }

  void AddPart(const std::shared_ptr<TweenState>& part, float start) {
    if (!part) return;
    part->isPart = true;
    parts.push_back({part, start});
    // The part's length is read once, here: one added at 1 with delay 0.2 and duration 1 stretches
    // the sequence to 2.2, and a delay set on it later would not.
    duration = std::max(duration, start + part->delay + part->duration);
  }

  void Step() {
    const float delta = (isRealTime ? Time::kStep : Time::Delta()) * timeScale;
    // With game time standing still nothing moves, but a tween with neither length nor delay goes
    // on and completes.
    if (delta == 0 && duration + delay > 0) return;
    Seek(elapsed + (isBackwards ? -delta : delta));
  }

  // Puts the tween at `time`, which counts from the start of its delay. A sequence calls this on
  // its parts directly, so a part's own time scale, which Step applies, has no effect.
  void Seek(float time) {
    constexpr float kTolerance = 1e-4f;
    const bool isAtEnd = !isBackwards && time + kTolerance >= delay + duration;
    elapsed = isAtEnd ? delay + duration : std::max(time, 0.f);
    if (isBackwards && elapsed <= delay) isPaused = true;
    // Going forward, the delay leaves the target untouched. Going backwards the start value must
    // still be applied, and Eased clamps the negative progress to 0.
    if (elapsed < delay && !isBackwards) return;

    // Every ease gives exactly 1 for 1, which the setters of Property and Member compare with to
    // land on the target value without rounding.
    if (apply) apply(Eased(ease, isAtEnd ? 1 : Fraction(elapsed - delay, duration)));
    for (const Part& part : parts) {
      const float partTime = elapsed - delay - part.start;
      // Liveness is checked anew for each part, since a callback of an earlier one may have killed
      // the sequence.
      if (IsLive() && part.tween->IsLive() && partTime + kTolerance >= 0) part.tween->Seek(std::max(partTime, 0.f));
    }
    if (IsLive()) onUpdate();
    if (!isAtEnd || !IsLive()) return;

    // Already gone when it reports, so that a handler which kills it, or fails, changes nothing.
    killed = true;
    onComplete();
    // Called directly because Kill, finding the flag already set, would report nothing.
    onKill();
  }

  // Progress fills the first three members by position, so they must keep this order.
  Tween::Target target;
  float duration;
  std::function<void(float)> apply;
  std::vector<Part> parts;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  float timeScale = 1;
  float elapsed = 0;
  bool isRealTime = false;
  bool isPaused = false;
  bool isBackwards = false;
  bool isPart = false;
  bool killed = false;
  Delegate<> onUpdate, onComplete, onKill;
  Delegate<int> onWaypoint;
};

namespace {

PerRun<std::vector<std::shared_ptr<TweenState>>> tweens;

template <class V>
Tween Property(Ref<SceneObject> object, V (SceneObject::*get)() const, void (SceneObject::*set)(V), V to,
               float seconds) {
  return Tween::Progress(object, seconds, [=, from = std::optional<V>()](float t) mutable {
    // Read on the first step and not at creation, so a move appended to a sequence sets out from
    // where the part before it left the object.
    if (!from) from = (*object.*get)();
    (*object.*set)(t == 1 ? to : Lerp(*from, to, t));
  });
}

Polyline Route(const SceneObject& object, std::vector<Vec2> points, PathShape shape) {
  // An empty list still yields a route of one point, which is the least that Polyline accepts.
  if (points.empty() || glm::distance(points.front(), object.Position()) > 1e-4f) {
    points.insert(points.begin(), object.Position());
  }
  return {points, shape == PathShape::CatmullRom};
}

}  // namespace

Tween Tween::Progress(Target target, float seconds, std::function<void(float)> apply) {
  return Tween(tweens->emplace_back(std::make_shared<TweenState>(target, seconds > 0 ? seconds : 0, std::move(apply))));
}

Tween Tween::Value(Target target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Progress(target, seconds, [=](float t) { apply(std::lerp(from, to, t)); });
}

Tween Tween::Integer(Target target, int from, int to, float seconds, std::function<void(int)> apply) {
  // Interpolates in double because a float cannot hold every int beyond 16777216.
  return Progress(target, seconds, [=](float t) { apply(RoundToInt(Lerp<double>(from, to, t))); });
}

Tween Tween::Move(Ref<SceneObject> object, Vec2 to, float seconds) {
  return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds) {
  return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vec2 to, float seconds) {
  return Property<Vec2>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::Rotate(Ref<SceneObject> object, float toDegrees, float seconds) {
  return Property(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, toDegrees, seconds);
}

Tween Tween::Opacity(Ref<SceneObject> object, float to, float seconds) {
  return Member(object, object->tint.a, to, seconds);
}

Tween Tween::Path(Ref<SceneObject> object, std::vector<Vec2> points, float seconds, PathShape shape) {
  return Progress(object, seconds, {}).SetEase(Ease::Linear).Change([&](TweenState& self) {
    // The closure needs its own tween for the waypoint reports, so it is set after creation. The
    // plain reference is valid because the state owns the closure; a shared pointer here would
    // keep the state alive for good.
    self.apply = [&self, object, points = std::move(points), shape, route = std::optional<Polyline>(),
                  reported = -1](float t) mutable {
      if (!route) route = Route(*object, std::move(points), shape);
      const float distance = t * route->Length();
      object->SetPosition(route->PointAt(distance));
      // Waypoints are reported one at a time in either direction: going from 0 to 2 in one step
      // reports 1, then 2. Starting from -1 makes the first step report waypoint 0, and the loop
      // ends early if a handler kills the tween.
      const int reached = route->WaypointAt(distance);
      while (reported != reached && self.IsLive()) self.onWaypoint(reported += reached > reported ? 1 : -1);
    };
  });
}

Tween Tween::PathAtSpeed(Ref<SceneObject> object, std::vector<Vec2> points, float unitsPerSecond, PathShape shape) {
  // The duration is fixed now, from where the object stands: 10 units at 5 per second take 2
  // seconds. A speed of zero or less gives no duration, so the path ends on its first step.
  const float length = Route(*object, points, shape).Length();
  return Path(object, std::move(points), unitsPerSecond > 0 ? length / unitsPerSecond : 0, shape);
}

// Has no length until parts are added, so an empty one completes on its first step and ignores
// parts added afterwards.
Tween Tween::Sequence(Target target) { return Progress(target, 0, {}); }

Tween Tween::Append(const Tween& part) const {
  return Change([&](TweenState& self) { self.AddPart(part.state.lock(), self.duration); });
}

Tween Tween::Join(const Tween& part) const {
  // A part joined to one that starts at 1 starts at 1 too, and lengthens the sequence only if it
  // ends later than everything before it.
  return Change(
      [&](TweenState& self) { self.AddPart(part.state.lock(), self.parts.empty() ? 0 : self.parts.back().start); });
}

Tween Tween::AppendWait(float seconds) const {
  return Change([&](TweenState& self) { Append(Progress(self.target, seconds, {})); });
}

Tween Tween::AppendCall(Delegate<> call) const {
  // A part without length completes as soon as the sequence reaches its start, which makes the
  // call.
  return Change([&](TweenState& self) { Append(Progress(self.target, 0, {}).OnComplete(call)); });
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
  // The lock keeps the state alive until the change is done, even if a callback run by it drops
  // other owners.
  if (const auto self = state.lock(); self && self->IsLive()) change(*self);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](TweenState& self) { self.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Change([&](TweenState& self) { self.delay = seconds; });
}

Tween Tween::SetTimeScale(float scale) const {
  return Change([&](TweenState& self) { self.timeScale = scale; });
}

Tween Tween::InRealTime() const {
  return Change([](TweenState& self) { self.isRealTime = true; });
}

Tween Tween::OnUpdate(Delegate<> callback) const {
  return Change([&](TweenState& self) { self.onUpdate = callback; });
}

Tween Tween::OnWaypoint(Delegate<int> callback) const {
  return Change([&](TweenState& self) { self.onWaypoint = callback; });
}

Tween Tween::OnComplete(Delegate<> callback) const {
  return Change([&](TweenState& self) { self.onComplete = callback; });
}

Tween Tween::OnKill(Delegate<> callback) const {
  return Change([&](TweenState& self) { self.onKill = callback; });
}

bool Tween::IsActive() const {
  const auto self = state.lock();
  return self && self->IsLive();
}

bool Tween::IsPlaying() const { return IsActive() && !state.lock()->isPaused; }

void Tween::Pause() const {
  Change([](TweenState& self) { self.isPaused = true; });
}

void Tween::Play() const {
  Change([](TweenState& self) { self.isPaused = false; });
}

void Tween::TogglePause() const { IsPlaying() ? Pause() : Play(); }

void Tween::Flip() const {
  Change([](TweenState& self) { self.isBackwards = !self.isBackwards; });
}

void Tween::Rewind() const {
  // Running backwards for this one Seek makes it apply the start value in spite of a delay, pause
  // the tween, and not complete one without length.
  Change([](TweenState& self) {
    self.isBackwards = true;
    self.Seek(0);
    self.isBackwards = false;
  });
}

void Tween::Kill() const {
  Change([](TweenState& self) { self.Kill(); });
}

std::vector<Tween> Tween::AllOf(Target target) {
  std::vector<Tween> found;
  for (const auto& tween : *tweens) {
    if (tween->target.HandleKey() == target.HandleKey() && tween->IsLive() && !tween->isPart)
      found.push_back(Tween(tween));
  }
  return found;
}

void Tween::KillAll(Target target) {
  // Walks a copy of the matches, so handlers run by Kill may create tweens. Parts are not among
  // them and end only with their sequence or by their own handle.
  for (const Tween& tween : AllOf(target)) tween.Kill();
}

void Tween::StepAll() {
  auto& all = *tweens;
  // Tweens made during the walk wait for the next one.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    // Growing the list moves the pointers but not the states, so this reference holds while
    // callbacks add tweens.
    TweenState& tween = *all[i];
    if (tween.IsLive() && !tween.isPaused && !tween.isPart) Guarded("a tween", [&] { tween.Step(); });
  }
  std::erase_if(all, [](const auto& tween) { return !tween->IsLive() || tween->isPart; });
}
