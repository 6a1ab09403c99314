/*
 * Plays sounds on the mixer while keeping its own list of voices with the seconds each has left.
 * That list, not the mixer, decides when a sound is over, so the timing is the same without an
 * output. Play handles the main sound, PlayOneShot adds others on top, and both go through Start;
 * Update counts down and passes volume and looping on.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/sound_output.h"

namespace {

platform::Mixer* Mixer() { return Audio::Output() ? &Audio::Output()->Voices() : nullptr; }

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("volume", volume);
  fields.Optional("loop", loop);
  fields.Optional("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
  // At most one voice is not a one-shot, because Play removes the old one before it starts
  // another.
  const auto current = std::ranges::find(voices, false, &Voice::isOneShot);
  if (current != voices.end()) {
    // Play after Pause resumes the same clip where it stopped instead of starting it again.
    if (paused && current->sound == clip) return SetPaused(false);
    if (Mixer()) Mixer()->Stop(current->id);
    voices.erase(current);
  }
  Start(clip, false, 1);
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) { Start(sound, true, volumeScale); }

void AudioSource::Start(const Sound& sound, bool isOneShot, float volumeScale) {
  if (!sound || !IsRunning()) return;
  // The pause belongs to the source as a whole, so a new sound also resumes the ones that were
  // held.
  SetPaused(false);
  platform::VoiceId id = platform::VoiceId::None;
  // A file that cannot be read must not cut short the rule that asked for it.
  Guarded("a sound", [&] {
    if (Mixer()) id = Mixer()->Play(sound.Samples(), {.volume = volume * volumeScale, .loop = loop && !isOneShot});
  });
  // Recorded even when no mixer voice was made, so that the sound still takes its time.
  voices.push_back({sound, isOneShot, volumeScale, sound.Length(), id});
  Audio::Started()(sound);
}

void AudioSource::Stop() {
  for (const Voice& voice : voices) {
    if (Mixer()) Mixer()->Stop(voice.id);
  }
  voices.clear();
  paused = false;
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::SetPaused(bool pause) {
  paused = pause;
  for (const Voice& voice : voices) {
    if (Mixer()) Mixer()->SetPaused(voice.id, pause);
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Update() {
  for (Voice& voice : voices) {
    const bool loops = loop && !voice.isOneShot;
    // Counts fixed steps, so the game's time scale does not stretch a sound.
    if (!paused) voice.secondsLeft -= Time::kStep;
    // A loop carries its overshoot into the next turn: a length of 2 with -0.01 left gives 1.99.
    // The lower bound of one step keeps a very short loop from being erased below.
    if (loops && voice.secondsLeft <= 0)
      voice.secondsLeft = std::max(voice.secondsLeft + voice.sound.Length(), Time::kStep);
    if (!Mixer()) continue;
    // Sent on each update, so that changes to the fields reach sounds already playing.
    Mixer()->SetVolume(voice.id, volume * voice.volumeScale);
    Mixer()->SetLoop(voice.id, loops);
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}
