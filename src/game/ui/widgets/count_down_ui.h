#pragma once

#include "engine/prelude.h"

// Counts seconds down on the Text beside it, in game time. The first second is taken at once. Disabling it ends the
// count.
class CountDownUI : public Component {
 public:
  void Describe(Fields& fields) override { fields.State("timer", timer); }

  void StartCountDown(int seconds, Delegate<> callBackOnOver);

 private:
  void OnDisable() override { counting.Stop(); }
  Routine Count();

  int timer = 0;
  Delegate<> OnCountDownOver;
  RoutineHandle counting;
};
