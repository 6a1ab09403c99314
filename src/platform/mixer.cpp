/*
 * Mixes the playing voices into interleaved stereo and holds the sum under a ceiling. Play() adds
 * a Voice with its own reader, and the setters change that voice's fields through Edit(). Mix()
 * acts on those fields later, gliding the gain frame by frame, then drops the ended voices and
 * runs Limit(). One mutex guards the voices and the limiter's state, which carries over from one
 * Mix() to the next.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr float kMaxVolume = 4;
constexpr float kCeiling = 0.95f;
// The limiter waits out the period of a deep thump before it lets go, so that it does not bend the wave.
constexpr int kHoldFrames = kSampleRate / 25;
constexpr float kReleasePerFrame = 1 / (0.25f * kSampleRate);
// Volume changes, stops and pauses are spread over 5 ms; an instant one clicks.
constexpr float kFadePerFrame = 1 / (0.005f * kSampleRate);

// A negative or NaN volume fails the comparison and becomes silence.
float Gain(float volume) { return volume > 0 ? std::min(volume, kMaxVolume) : 0; }

}  // namespace

struct Mixer::Voice {
  // False at the end of the sound.
  bool Refill() {
    position = 0;
    count = reader->Read(buffer);
    // A looping sound rewinds and reads once more. If that also gives nothing, the sound is empty
    // and the voice ends instead of spinning here.
    if (count == 0 && options.loop) {
      reader->Rewind();
      count = reader->Read(buffer);
    }
    return count > 0;
  }

  void AddTo(std::span<float> output) {
    const bool silenced = paused || stopping;
    const float wanted = silenced ? 0 : Gain(options.volume);
    // A paused voice stops reading once its fade reaches zero, so it resumes from where it fell
    // silent.
    for (size_t i = 0; i + 1 < output.size() && !(silenced && gain == 0); i += 2) {
      ended = position == count && !Refill();
      if (ended) return;
      // The clamp lands exactly on the wanted gain, which the tests for gain == 0 rely on. A gain
      // of 1 fades out in 5 ms, a gain of 4 in 20 ms.
      gain = std::clamp(wanted, gain - kFadePerFrame, gain + kFadePerFrame);
      output[i] += buffer[position] * gain / 32768;
      // With one channel the offset is 0, so both sides get the same sample.
      output[i + 1] += buffer[position + channels - 1] * gain / 32768;
      position += channels;
    }
    ended = stopping && gain == 0;
  }

  // Play() fills the members from here to gain by position, so their order matters.
  VoiceId id;
  std::unique_ptr<SoundReader> reader;
  int channels;
  VoiceOptions options;
  float gain;
  bool paused = false;
  bool stopping = false;
  bool ended = false;

  std::array<int16_t, 1024> buffer{};
  size_t count = 0;
  size_t position = 0;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

VoiceId Mixer::Play(const Sound& sound, const VoiceOptions& options) {
  // The sound is opened before the lock is taken, so that Mix() need not wait for it.
  auto voice = std::make_unique<Voice>(VoiceId::None, sound.Open(), sound.Channels(), options, Gain(options.volume));
  const std::lock_guard lock(mutex);
  if (voices.size() >= kMaxVoices) {
    const auto oldest = std::ranges::find_if(voices, [](const auto& each) { return !each->options.loop; });
    // When every voice loops there is none to give up, and the new sound is not played.
    if (oldest == voices.end()) return VoiceId::None;
    voices.erase(oldest);
  }
  // Counting up before use makes the first id 1, so it cannot equal None.
  voice->id = VoiceId{++lastId};
  return voices.emplace_back(std::move(voice))->id;
}

template <typename Change>
void Mixer::Edit(VoiceId id, Change change) {
  const std::lock_guard lock(mutex);
  for (const auto& voice : voices) {
    if (voice->id == id) change(*voice);
  }
}

void Mixer::Stop(VoiceId id) {
  Edit(id, [](Voice& voice) { voice.stopping = true; });
}

void Mixer::SetVolume(VoiceId id, float volume) {
  Edit(id, [&](Voice& voice) { voice.options.volume = volume; });
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  Edit(id, [&](Voice& voice) { voice.options.loop = loop; });
}

void Mixer::SetPaused(VoiceId id, bool paused) {
  Edit(id, [&](Voice& voice) { voice.paused = paused; });
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::lock_guard lock(mutex);
  for (const auto& voice : voices) voice->AddTo(output);
  std::erase_if(voices, [](const auto& voice) { return voice->ended; });
  Limit(output);
}

void Mixer::Limit(std::span<float> output) {
  for (size_t i = 0; i + 1 < output.size(); i += 2) {
    if (limiterHold > 0) {
      --limiterHold;
    } else {
      limiterGain = std::min(1.f, limiterGain + kReleasePerFrame);
    }
    const float peak = std::max(std::abs(output[i]), std::abs(output[i + 1]));
    // A peak of 1.9 at full gain sets the gain to 0.95 / 1.9 = 0.5. After the hold it climbs back
    // to 1 in an eighth of a second. Both sides share the gain, which keeps the balance between
    // them.
    if (peak * limiterGain > kCeiling) {
      limiterGain = kCeiling / peak;
      limiterHold = kHoldFrames;
    }
    output[i] *= limiterGain;
    output[i + 1] *= limiterGain;
  }
}

}  // namespace platform
