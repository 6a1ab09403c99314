#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "game/core/singleton.h"

namespace minigame {

// Starts the graveyard's music, and plays the round's sounds over one another on the AudioSource beside it.
class SoundManager : public InstanceManager<SoundManager> {
 public:
  void Describe(Fields& fields) override;

  void PlayRiseSound() { PlayOneOf(riseClips); }
  void PlaySwingSound() { PlayOneOf(swingClips); }
  void PlayZombieHitSound() { PlayOneOf(zombieHitClips); }
  // The blow, and the cry.
  void PlayHostageHitSound();

 private:
  void OnStart() override;
  void PlayOneOf(const std::vector<Sound>& clips);

  Sound music;
  std::vector<Sound> riseClips, swingClips, zombieHitClips, hostageHitClips;
};

}  // namespace minigame
