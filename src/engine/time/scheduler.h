#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Resumes routines and makes delayed calls. The game reaches it through Component.
class Scheduler {
 public:
  static Scheduler& Current();

  RoutineHandle Start(Component& owner, Routine routine);
  static bool IsAlive(const RunningRoutine& routine);

  void CallLater(Component& owner, std::string_view method, float seconds);
  void CancelCalls(Component& owner, std::string_view method);
  bool HasPendingCall(const Component& owner, std::string_view method) const;

  // The phases of a frame.
  void RunDue();
  void RunEndOfFrame();
  void FreeEnded();

 private:
  struct DelayedCall {
    // Empty once made or cancelled.
    Ref<Component> owner;
    const Fields::Callable* method;
    double time;
    long frame;

    bool Matches(const Component& component, std::string_view name) const;
  };

  static void Resume(RunningRoutine& routine);
  void ResumeThose(bool (*isDue)(const RunningRoutine&));

  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::vector<DelayedCall> calls;
};
