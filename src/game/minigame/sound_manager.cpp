/*
 * Sends the music to the global SoundManager, and plays random clips from its own lists on the
 * AudioSource of its object.
 */
#include "game/minigame/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/sound/sound_manager.h"

namespace minigame {

void SoundManager::Describe(Fields& fields) {
  fields.Optional("music", music);
  fields.Optional("riseClips", riseClips);
  fields.Optional("swingClips", swingClips);
  fields.Optional("zombieHitClips", zombieHitClips);
  fields.Optional("hostageHitClips", hostageHitClips);
}

void SoundManager::OnStart() {
  // The leading `::` matters: without it the name would mean this class.
  if (music) ::SoundManager::Instance()->PlayMusic(music);
}

void SoundManager::PlayHostageHitSound() {
  PlayZombieHitSound();
  PlayOneOf(hostageHitClips);
}

void SoundManager::PlayOneOf(const std::vector<Sound>& clips) {
  // A list left empty is silent; there would be no clip to index.
  if (clips.empty()) return;
  const Sound& clip = clips[Random::Looks().Range(0, static_cast<int>(clips.size()))];
  GetComponent<AudioSource>()->PlayOneShot(clip, PlayerPrefsManager::GetSoundVolume());
}

}  // namespace minigame
