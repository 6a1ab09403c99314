#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound.h"

namespace platform {

// Names one playing of a sound. It is never reused, so it is harmless once that has ended.
enum class VoiceId : uint64_t { None = 0 };

struct VoiceOptions {
  float volume = 1;
  bool loop = false;
};

// Adds up the playing sounds, and turns the sum down whenever it would clip. Any thread may call it.
class Mixer {
 public:
  // Beyond this many, a new sound ends the oldest effect.
  static constexpr size_t kMaxVoices = 48;

  Mixer();
  ~Mixer();

  VoiceId Play(const Sound& sound, const VoiceOptions& options = {});
  void Stop(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  void SetLoop(VoiceId id, bool loop);
  void SetPaused(VoiceId id, bool paused);

  // Writes the next stretch of sound: left and right samples in turn, all within -1 to 1.
  void Mix(std::span<float> output);

 private:
  struct Voice;

  template <typename Change>
  void Edit(VoiceId id, Change change);
  void Limit(std::span<float> output);

  std::mutex mutex;
  std::vector<std::unique_ptr<Voice>> voices;  // Oldest first.
  uint64_t lastId = 0;
  float limiterGain = 1;
  int limiterHold = 0;  // Frames until the gain may rise again.
};

}  // namespace platform
