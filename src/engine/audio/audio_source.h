#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/scene_object.h"

namespace platform {
enum class VoiceId : std::uint64_t;
}

// Plays its clip, and any number of one-shots over it. Sound runs in real time, whatever the time scale. A source that
// is disabled or destroyed falls silent and starts nothing.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;

  // Starts the clip over, unless that same clip is paused: then it carries on.
  void Play();
  // At `volume` times the scale. An empty sound plays nothing.
  void PlayOneShot(const Sound& sound, float volumeScale = 1);
  // These three cover the one-shots too.
  void Stop();
  void Pause();
  bool IsPlaying() const { return !paused && !voices.empty(); }

  Sound clip;
  // Changes to these two reach what is already playing.
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

 private:
  // Timed by the frame clock rather than by the device, so that a run is the same with no device.
  struct Voice {
    Sound sound;
    bool isOneShot;
    float volumeScale;
    float secondsLeft;
    platform::VoiceId id;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

  void Start(const Sound& sound, bool isOneShot, float volumeScale);
  void SetPaused(bool pause);

  std::vector<Voice> voices;
  bool paused = false;
};
