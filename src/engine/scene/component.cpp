/*
 * Registers component types and drives the hooks that follow a component's state. SetEnabled ends
 * in SyncHooks, which compares what should run with what does, and calls the hooks through
 * RunHook. Timed calls and routines are passed on to the Scheduler.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include <deque>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace {

// A deque, because its elements stay put as it grows: ComponentType::Of keeps references to them.
std::deque<ComponentType>& Types() {
  static std::deque<ComponentType> types;
  return types;
}

}  // namespace

const ComponentType& ComponentType::Add(const std::type_info& type, std::unique_ptr<Component> (*make)()) {
  const auto sample = make();
  Fields fields(sample.get());
  sample->Describe(fields);
  // The index is the size before adding, so types count up from 0 in order of registration. CastTo
  // uses it as a slot in its table.
  return Types().emplace_back(ComponentType{TypeName(type), Types().size(), make, std::move(fields)});
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = std::ranges::find(Types(), name, &ComponentType::name);
  return found == Types().end() ? nullptr : &*found;
}

void Component::SetEnabled(bool enable) {
  enabled = enable;
  SyncHooks();
}

// The flags are set before the hooks run, so a hook that calls SetEnabled can re-enter without
// running the same one twice.
void Component::SyncHooks() {
  if (!created && object->IsActiveInHierarchy()) {
    created = true;
    RunHook(&Component::OnCreate);
  }
  // Worked out after OnCreate, which may itself have changed `enabled` or the object's activity.
  const bool shouldRun = enabled && object->IsActiveInHierarchy();
  if (running == shouldRun) return;
  running = shouldRun;
  ++enableEpoch;
  if (running) World::Current().OnEnabled(*this);
  RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

// A std::exception is logged and goes no further, and the state already set stays: a component
// whose OnEnable throws still counts as running.
void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& exception) {
    Log::Fault(Description(), exception);
  }
}

std::string Component::Description() const { return fmt::format("{} on '{}'", type->name, object->Path()); }

RoutineHandle Component::StartRoutine(Routine routine) { return Scheduler::Current().Start(*this, std::move(routine)); }

void Component::CallLater(std::string_view method, float seconds) {
  Scheduler::Current().CallLater(*this, method, seconds);
}

void Component::CancelCalls(std::string_view method) {
  if (pendingCalls.empty()) return;
  const auto* callable = type->fields.FindMethod(method);
  // Pending calls hold pointers into the type's own fields, so comparing addresses is enough to
  // match a method.
  std::erase_if(pendingCalls, [&](const auto& call) { return method.empty() || call.second == callable; });
}
