/*
 * Listens for combo changes and answers the configured ones with a sound and either an animated
 * badge or a text notice.
 */
#include "game/level/flow/kill_streak_system.h"

#include "engine/animation/animator.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/hud/notifications.h"

void KillStreak::Describe(Fields& fields) {
  fields.Optional("name", name);
  fields.Required("combo", combo);
  fields.Optional("image", image);
  fields.Optional("sound", sound);
}

void KillStreakSystem::Describe(Fields& fields) {
  fields.Required("imageKillStreak", imageKillStreak);
  fields.Optional("killStreaks", killStreaks);
}

void KillStreakSystem::OnStart() { EventManager::Instance().AddListener(this, &KillStreakSystem::Greet); }

// The count must match exactly: with entries for 3 and 5, a combo of 4 passes silently. If two
// entries have the same combo, the first one wins.
void KillStreakSystem::Greet(const OnComboChange& event) {
  const auto streak = std::ranges::find(killStreaks, event.currentCombo, &KillStreak::combo);
  if (streak == killStreaks.end()) return;
  SoundManager::Instance()->PlaySound(streak->sound);
  if (!streak->image) return NotificationMenu::Show(streak->name, true);
  imageKillStreak->sprite = streak->image;
  // The image takes the size of each new sprite, as badges need not be equally large.
  imageKillStreak->SetNativeSize();
  imageKillStreak->GetComponent<Animator>()->Restart("Effect01");
}
