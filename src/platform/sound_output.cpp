#include "platform/sound_output.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

// 23 ms: short enough that a shot is heard with its flash, long enough to ride out a busy machine.
constexpr int kBufferFrames = 1024;

void Feed(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

SoundOutput::SoundOutput(Device device) {
  if (device == Device::Null) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = Feed,
                               .userdata = &mixer};
    deviceId = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
    if (!IsOpen()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!IsOpen()) spdlog::info("There is no sound device, so the game is silent.");
  SetSuspended(false);
}

SoundOutput::~SoundOutput() {
  if (!IsOpen()) return;
  SDL_CloseAudioDevice(deviceId);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SoundOutput::Play(const Sound& sound, const VoiceOptions& options) {
  return IsOpen() ? mixer.Play(sound, options) : VoiceId::None;
}

void SoundOutput::SetSuspended(bool suspended) {
  if (IsOpen()) SDL_PauseAudioDevice(deviceId, suspended);
}

}  // namespace platform
