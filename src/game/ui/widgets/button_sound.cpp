/*
 * Picks the sound as the finger goes down, without waiting for a completed click.
 */
#include "game/ui/widgets/button_sound.h"

void ButtonSound::OnPointerDown(const PointerEvent&) {
  if (sound) return SoundManager::Instance()->PlaySound(sound);
  SoundManager::Instance()->PlaySoundButton();
}
