/*
 * Runs the count as a routine, and a new start stops the one before, so two never share `timer`.
 */
#include "game/ui/widgets/count_down_ui.h"

#include "engine/ui/text.h"
#include "game/core/helpers/text.h"

void CountDownUI::StartCountDown(int seconds, Delegate<> callBackOnOver) {
  timer = seconds;
  OnCountDownOver = std::move(callBackOnOver);
  counting.Stop();
  counting = StartRoutine(Count());
}

Routine CountDownUI::Count() {
  while (timer > 0) {
    // Starting from 3, it shows 2, 1 and 0, one second apart, and calls back together with the 0.
    // A start from 0 or less shows nothing and does not call back.
    --timer;
    GetComponent<Text>()->text = GameUtilitiesHelper::GetTextTime(timer);
    if (timer == 0) OnCountDownOver();
    co_await Seconds(1);
  }
}
