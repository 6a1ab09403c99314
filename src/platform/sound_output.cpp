#include "platform/sound_output.h"

#include <SDL.h>
#include <alsa/error.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace platform {
namespace {

// 23 ms: short enough that a shot is heard with its flash, long enough to ride out a busy machine.
constexpr int kBufferFrames = 1024;

void Feed(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

// ALSA would print a screenful of its own errors where there is no sound card, ahead of the game's one line.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// The device's id, or 0 if there is none.
SDL_AudioDeviceID StartFeeding(Mixer& mixer) {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Feed,
                             .userdata = &mixer};
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
  if (id != 0) SDL_PauseAudioDevice(id, /*pause_on=*/0);
  return id;
}

}  // namespace

SoundOutput::SoundOutput(Device device) {
  if (device == Device::Null) return;
  snd_lib_error_set_handler(Quiet);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    deviceId = StartFeeding(mixer);
    isOpen = deviceId != 0;
    if (!isOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!isOpen) spdlog::info("There is no sound device, so the game is silent.");
}

SoundOutput::~SoundOutput() {
  if (!IsOpen()) return;
  SetSuspended(true);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SoundOutput::Play(const Sound& sound, const VoiceOptions& options) {
  return IsOpen() ? mixer.Play(sound, options) : VoiceId::None;
}

// The device is closed rather than paused, since a paused one keeps a thread awake to feed it silence.
void SoundOutput::SetSuspended(bool suspended) {
  if (suspended && deviceId != 0) SDL_CloseAudioDevice(std::exchange(deviceId, 0));
  if (!suspended && isOpen && deviceId == 0) deviceId = StartFeeding(mixer);
}

}  // namespace platform
