/*
 * Plays the win banner and lets a caller wait for it: ShowUp opens the banner, starts Celebrate on
 * it and checks each frame until that routine ends or the banner is gone.
 */
#include "game/ui/level_end/notification_victory.h"

#include "engine/animation/skeleton.h"

void NotificationVictory::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("showUpAnimation", showUpAnimation);
  fields.Required("animationShowUp", animationShowUp);
  fields.Required("particleEffect", particleEffect);
}

Routine NotificationVictory::ShowUp() {
  const Ref<NotificationVictory> banner = Open();
  const RoutineHandle celebration = banner->StartRoutine(banner->Celebrate());
  while (banner && celebration.IsRunning()) co_await NextFrame();
}

Routine NotificationVictory::Celebrate() {
  Object().tint.a = 1;
  particleEffect->SetActive(false);
  const float length = showUpAnimation->SetAnimation(1, animationShowUp, false).Duration();
  co_await RealSeconds(length / 2);
  particleEffect->SetActive(true);
  // The rest of the animation and two seconds more, so a 3-second animation closes after 5.
  co_await RealSeconds(length / 2 + 2);
  Close();
}
