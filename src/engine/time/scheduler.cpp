/*
 * Resumes coroutines once the wait they last awaited falls due, and makes delayed calls of methods
 * found by name. A co_await writes itself and its wait into the RunningRoutine that a whole chain
 * of nested routines shares; after each resume the scheduler copies that into its Waiting list,
 * which the frame phases scan. Ended entries stay in place until FreeEnded, so indices hold while
 * game code runs inside a walk and adds to the lists.
 */
#include "engine/time/scheduler.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

struct RunningRoutine {
  Routine root;
  Ref<Component> owner;
  // The routine holds only while its owner's epoch is still this one.
  unsigned epoch;
  bool stopped = false;

  // The innermost awaited routine, and what it waits for.
  std::coroutine_handle<> next;
  Wait::Kind waitKind{};
  double wakeTime = 0;
  long waitFrame = 0;
};

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  running->next = Handle::from_promise(*this);
  running->waitKind = wait.kind;
  running->wakeTime = wait.seconds + (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow());
  // A wait of zero seconds is due by its time at once; this number is what makes RunDue hold it
  // back until a later frame.
  running->waitFrame = Time::Frame();
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && Scheduler::IsAlive(*running);
}

void RoutineHandle::Stop() {
  if (const auto running = routine.lock()) running->stopped = true;
}

Scheduler& Scheduler::Current() {
  static PerRun<Scheduler> scheduler;
  return *scheduler;
}

bool Scheduler::IsAlive(const RunningRoutine& routine) {
  return !routine.stopped && routine.owner && routine.owner->routineEpoch == routine.epoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.Object().IsActiveInHierarchy()) return {};
  const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner, owner.routineEpoch);
  running->next = running->root.handle;
  // Must precede the first resume, since each wait writes through this pointer and nested routines
  // copy it from their caller.
  running->root.handle.promise().running = running.get();
  routines.push_back({running});
  // The routine may start others, which moves the list.
  const std::size_t place = routines.size() - 1;
  Resume(*running);
  routines[place].Update();
  return RoutineHandle(running);
}

void Scheduler::Resume(RunningRoutine& routine) {
  const Component& owner = *routine.owner;
  routine.next.resume();
  if (!routine.root.handle.done()) return;
  routine.stopped = true;
  // What a nested routine throws is rethrown in the one awaiting it, so the root holds just what
  // none of them caught.
  if (const auto exception = routine.root.handle.promise().exception) {
    Guarded("a routine of " + owner.Description(), [&] { std::rethrow_exception(exception); });
  }
}

void Scheduler::Waiting::Update() {
  kind = routine->waitKind;
  frame = routine->waitFrame;
  time = routine->wakeTime;
  ended = routine->stopped;
}

// Routines started during the walk wait for the next one. One that was stopped, or whose owner has gone, is found when
// it falls due, which spares a look at every routine and every owner in every frame.
void Scheduler::ResumeThose(bool (*isDue)(const Waiting&)) {
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i].ended || !isDue(routines[i])) continue;
    // Bound to the shared state rather than to the list entry, which may move when the routine
    // starts another.
    RunningRoutine& routine = *routines[i].routine;
    routine.stopped = !IsAlive(routine);
    if (!routine.stopped) Resume(routine);
    routines[i].Update();
  }
}

void Scheduler::RunDue() {
  ResumeThose([](const Waiting& waiting) {
    if (waiting.kind == Wait::Kind::EndOfFrame || waiting.frame == Time::Frame()) return false;
    return waiting.kind == Wait::Kind::GameTime ? Time::HasReached(waiting.time) : Time::HasReachedReal(waiting.time);
  });

  for (std::size_t i = 0; i < calls.size(); ++i) {
    // A call added during this walk carries the current frame and is skipped.
    if (calls[i].frame == Time::Frame() || !Time::HasReached(calls[i].time) || !calls[i].owner) continue;
    // Emptying the entry first makes it count as done even if the call throws. Nothing reads the
    // entry after the call, which may move the list.
    Component& owner = *std::exchange(calls[i].owner, nullptr);
    const auto pending = owner.pendingCalls.extract(calls[i].ticket);
    if (!pending) continue;
    try {
      (*pending.mapped())(owner, {});
    } catch (const std::exception& exception) {
      Log::Fault("a delayed call of " + owner.Description(), exception);
    }
  }
}

void Scheduler::RunEndOfFrame() {
  ResumeThose([](const Waiting& waiting) { return waiting.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::FreeEnded() {
  std::erase_if(routines, [](const Waiting& waiting) { return waiting.ended; });
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::CallLater(Component& owner, std::string_view method, float seconds) {
  // Looked up now, so that an unknown name throws at the caller and not when the call falls due.
  const auto* callable = owner.Type().fields.FindMethod(method);
  if (!callable) throw std::logic_error(fmt::format("{} declares no method '{}'", owner.Type().name, method));
  owner.pendingCalls[++lastTicket] = callable;
  calls.push_back({owner, lastTicket, Time::Now() + seconds, Time::Frame()});
}
