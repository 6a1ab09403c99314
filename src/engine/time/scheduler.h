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

  // A routine with a copy of what it waits for, so that finding the due ones in a great crowd walks this list alone.
  struct Waiting {
    std::shared_ptr<RunningRoutine> routine;
    Wait::Kind kind{};
    // Once set, the routine is over and only waits to be freed.
    bool ended = false;
    long frame = 0;
    double time = 0;

    void Update();
  };

  static void Resume(RunningRoutine& routine);
  void ResumeThose(bool (*isDue)(const Waiting&));

  std::vector<Waiting> routines;
  std::vector<DelayedCall> calls;
  long lastTicket = 0;
};
