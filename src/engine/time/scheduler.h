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

  // The phases of a frame.
  void RunDue();
  void RunEndOfFrame();
  void FreeEnded();

 private:
  struct DelayedCall {
    // Empty once due.
    Ref<Component> owner;
    // Its key among the owner's pending calls, from which cancelling removes it.
    long ticket;
    double time;
    long frame;
  };

  static void Resume(RunningRoutine& routine);
  void ResumeThose(bool (*isDue)(const RunningRoutine&));

  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::vector<DelayedCall> calls;
  long lastTicket = 0;
};
