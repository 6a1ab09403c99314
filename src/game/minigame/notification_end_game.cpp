/*
 * Opens the banner, plays its animation and sound, and closes it again.
 */
#include "game/minigame/notification_end_game.h"

#include "engine/animation/animator.h"

void NotificationEndGame::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("sound", sound);
}

Routine NotificationEndGame::ShowUp() {
  co_await Open()->CountNumber();
  Hide();
}

Routine NotificationEndGame::CountNumber() {
  Object().tint.a = 1;
  const auto animator = GetComponent<Animator>();
  animator->Restart("ShowUp");
  SoundManager::Instance()->PlaySound(sound);
  // Holds the banner for 2 seconds beyond the animation's length.
  co_await RealSeconds(animator->StateLength() + 2);
}
