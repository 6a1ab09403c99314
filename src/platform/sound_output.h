#pragma once

#include <cstdint>

#include "platform/mixer.h"

namespace platform {

// The machine's speakers, fed by a mixer. Where there are none, or none are wanted, it is a null device: nothing is
// decoded or played, and the game runs silent.
class SoundOutput {
 public:
  enum class Device { Default, Null };

  explicit SoundOutput(Device device);
  ~SoundOutput();

  bool IsOpen() const { return isOpen; }

  // Starts a voice, which Voices() can then change. The null device answers VoiceId::None.
  VoiceId Play(const Sound& sound, const VoiceOptions& options = {});
  Mixer& Voices() { return mixer; }

  // Holds every voice where it is, as while the window is minimised.
  void SetSuspended(bool suspended);

 private:
  Mixer mixer;
  // 0 while it is suspended.
  uint32_t deviceId = 0;
  bool isOpen = false;
};

}  // namespace platform
