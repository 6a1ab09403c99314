/*
 * Ties two mute switches to the stored volumes: it reads them once when binding, then each change
 * writes 0 or 1 and raises the matching event.
 */
#include "game/ui/widgets/volume_switches.h"

#include "game/core/events.h"
#include "game/core/player_prefs_manager.h"

void BindVolumeSwitches(ToggleSwitch& musicSwitch, ToggleSwitch& soundSwitch) {
  // A stored volume of 0.4 shows as unmuted; muting and unmuting then leaves 1.
  musicSwitch.Set(PlayerPrefsManager::GetMusicVolume() <= 0, false);
  soundSwitch.Set(PlayerPrefsManager::GetSoundVolume() <= 0, false);
  musicSwitch.onValueChanged.Add([](bool isMuted) {
    const float volume = isMuted ? 0 : 1;
    PlayerPrefsManager::SetMusicVolume(volume);
    GlobalEventsTrigger::OnMusicVolumeChangedTrigger(volume);
  });
  soundSwitch.onValueChanged.Add([](bool isMuted) {
    const float volume = isMuted ? 0 : 1;
    PlayerPrefsManager::SetSoundVolume(volume);
    GlobalEventsTrigger::OnSoundVolumeChangedTrigger(volume);
  });
}
