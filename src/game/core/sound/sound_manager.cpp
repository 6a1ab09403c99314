/*
 * Plays effects on sources borrowed from a pool, and music and scene-change sounds on fixed ones.
 * An effect takes a Voice, which is a source plus the number of its loan, plays on it, and gives
 * it back from a timed routine or a stop call. Since the pool can lend a source again at any time,
 * Holds compares loan numbers before a voice is reused or given back. Channels, loops and repeats
 * are kept in maps by id, which are emptied together with the loan counts when a scene unloads.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/core/events.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/pool/spawner_manager.h"

void SoundManager::Describe(Fields& fields) {
  fields.Optional("audioSourceTemplate", audioSourceTemplate);
  fields.Optional("musicSource", musicSource);
  fields.Optional("mainAudioSource", mainAudioSource);
  fields.Optional("soundZombieHits", soundZombieHits);
  fields.Optional("soundZombieDeads", soundZombieDeads);
  fields.Optional("soundWarnings", soundWarnings);
  fields.Optional("soundGameOver", soundGameOver);
  fields.Optional("soundVictory", soundVictory);
  fields.Optional("soundStarEffect", soundStarEffect);
  fields.Optional("soundPlayerHurts", soundPlayerHurts);
  fields.Optional("soundMissileSupportStart", soundMissileSupportStart);
  fields.Optional("soundButton", soundButton);
  fields.Optional("soundEquipWeapon", soundEquipWeapon);
  fields.Optional("soundBuySuccess", soundBuySuccess);
  fields.Optional("soundUpgradeSuccess", soundUpgradeSuccess);
  fields.Optional("soundOpenDoor", soundOpenDoor);
  fields.Optional("soundCloseDoor", soundCloseDoor);
  fields.Optional("menuMusic", menuMusic);
  fields.Optional("gamePlayMusic", gamePlayMusic);
  fields.Optional("splashMusic", splashMusic);
  fields.Optional("splashShieldFallen", splashShieldFallen);
  fields.State("volumeSound", volumeSound);
}

void SoundManager::Init() {
  Scenes::Loaded().Add(this, &SoundManager::OnSceneLoaded);
  Scenes::Unloaded().Add(this, &SoundManager::OnSceneUnloaded);
}

void SoundManager::OnSceneLoaded(const std::string&) {
  volumeSound = PlayerPrefsManager::GetSoundVolume();
  // Added again on every load, because a listener added without the persistent flag lasts for one
  // scene.
  EventManager::Instance().AddListener(this, &SoundManager::OnSoundVolume);
  EventManager::Instance().AddListener(this, &SoundManager::OnMusicVolume);
}

// The effects' sources have gone with their scene.
void SoundManager::OnSceneUnloaded(const std::string&) {
  // Routines stop first, so none wakes up to use entries that are gone. Voices and loan counts are
  // dropped together, since Holds looks the counts up with at(), which throws for an unknown id.
  StopAllRoutines();
  channelSoundGroupIds.clear();
  loopSoundGroupIds.clear();
  loopSoundDelayGroupIds.clear();
  loans.clear();
}

// Sources that are already playing keep their volume; the new one applies from the next sound.
void SoundManager::OnSoundVolume(const OnSoundVolumeChange& change) { volumeSound = change.currentVolume; }

void SoundManager::OnMusicVolume(const OnMusicVolumeChange& change) {
  if (musicSource) musicSource->volume = change.currentVolume;
}

SoundManager::Voice SoundManager::TakeVoice() {
  const auto spawner = SpawnerManager::Instance();
  if (!spawner || !audioSourceTemplate || Scenes::IsUnloading()) return {};
  const auto source = spawner->Instantiate(audioSourceTemplate)->GetComponent<AudioSource>();
  // A pooled source may still carry the clip and loop flag of an earlier loop.
  source->clip = {};
  source->loop = false;
  source->volume = volumeSound;
  // Each loan raises the source's count, which makes older voices stale: a voice with loan 1 fails
  // Holds once the same source is lent out as loan 2.
  return {source, ++loans[source->Id()]};
}

bool SoundManager::Holds(const Voice& voice) const {
  return voice.source && voice.source->IsRunning() && loans.at(voice.source->Id()) == voice.loan;
}

void SoundManager::GiveBack(const Voice& voice) {
  if (Holds(voice) && !Scenes::IsUnloading()) SpawnerManager::Instance()->Destroy(voice.source->Object());
}

void SoundManager::PlaySound(const Sound& clip, float volumeScale) {
  if (!clip) return Log::Error("Sound clip is null!");
  const Voice voice = TakeVoice();
  if (!voice.source) return;
  voice.source->PlayOneShot(clip, volumeScale);
  // The source goes back one second after the clip's length, so a 2 s clip holds it for 3 s.
  StartRoutine(GiveBackAfter(voice, clip.Length() + 1));
}

void SoundManager::PlaySound(const AudioClipExtend& sound) {
  if (sound) PlaySound(sound.clip, sound.volumeScale);
}

Routine SoundManager::GiveBackAfter(Voice voice, float seconds) {
  co_await Seconds(seconds);
  GiveBack(voice);
}

void SoundManager::PlayChannelSound(int channelId, const Sound& clip, float volumeScale) {
  if (!clip) return;
  SoundObject& channel = channelSoundGroupIds[channelId];
  // Cancels the pending end of the previous clip. Otherwise a 2 s clip replaced at 1.5 s would
  // still end the channel at 2 s and cut the new clip short.
  channel.playRoutine.Stop();
  if (!Holds(channel.voice)) channel.voice = TakeVoice();
  if (const auto source = channel.voice.source) {
    source->Stop();
    source->volume = volumeSound;
    source->PlayOneShot(clip, volumeScale);
  }
  channel.playRoutine = StartRoutine(EndChannelAfter(channelId, clip.Length()));
}

void SoundManager::PlayChannelSound(int channelId, const AudioClipExtend& sound) {
  PlayChannelSound(channelId, sound.clip, sound.volumeScale);
}

Routine SoundManager::EndChannelAfter(int channelId, float seconds) {
  co_await Seconds(seconds);
  // The voice lives in the map entry, so it is given back before the entry is erased.
  GiveBack(channelSoundGroupIds[channelId].voice);
  channelSoundGroupIds.erase(channelId);
}

void SoundManager::PlayRandomSound(int chanel, const std::vector<AudioClipExtend>& audioClips) {
  if (audioClips.empty()) return;
  PlayChannelSound(chanel, audioClips[Random::Looks().Range(0, static_cast<int>(audioClips.size()))]);
}

void SoundManager::PlayLoopSound(const Sound& clip, int id, float volumeScale) {
  if (!clip || Holds(loopSoundGroupIds[id])) return;
  const auto source = (loopSoundGroupIds[id] = TakeVoice()).source;
  if (!source) return;
  // Play takes no scale of its own, so the scale goes into the volume: 0.5 with a scale of 0.5
  // gives 0.25.
  source->volume = volumeSound * volumeScale;
  source->loop = true;
  source->clip = clip;
  source->Play();
}

void SoundManager::PlayLoopSound(const AudioClipExtend& sound, int id) {
  PlayLoopSound(sound.clip, id, sound.volumeScale);
}

void SoundManager::StopLoopSound(int id) {
  // The entry goes whether or not its voice is still held; an id that is not looping yields an
  // empty node, and nothing happens.
  if (const auto loop = loopSoundGroupIds.extract(id)) GiveBack(loop.mapped());
}

void SoundManager::PlayLoopSoundWithDelay(int id, const Sound& clip, float delay, float volumeScale) {
  if (!clip || loopSoundDelayGroupIds.contains(id)) return;
  loopSoundDelayGroupIds[id] = StartRoutine(Repeat(clip, delay, volumeScale));
}

void SoundManager::PlayLoopSoundWithDelay(int id, const AudioClipExtend& sound, float delay) {
  PlayLoopSoundWithDelay(id, sound.clip, delay, sound.volumeScale);
}

void SoundManager::StopLoopSoundWithDelay(int id) {
  if (const auto repeat = loopSoundDelayGroupIds.extract(id)) repeat.mapped().Stop();
}

// The clip is taken by value, as the routine outlives the call that started it. The delay counts
// from the start of each play, so one shorter than the clip makes the plays overlap.
Routine SoundManager::Repeat(Sound clip, float delay, float volumeScale) {
  for (;;) {
    PlaySound(clip, volumeScale);
    co_await Seconds(delay);
  }
}

void SoundManager::PlayAcrossScenes(const AudioClipExtend& sound) {
  if (!mainAudioSource) return;
  mainAudioSource->volume = volumeSound;
  mainAudioSource->PlayOneShot(sound.clip, sound.volumeScale);
}

Routine SoundManager::PlaySplashShiledSound() {
  co_await RealSeconds(2.5f);
  PlaySound(splashShieldFallen);
}

void SoundManager::PlayMusic(const Sound& clip, float volumeScale, bool loop) {
  if (!clip) return Log::Error("Audio clip is null!");
  if (!musicSource) return Log::Error("Music Source is null!");
  musicSource->Stop();
  musicSource->clip = clip;
  musicSource->volume = PlayerPrefsManager::GetMusicVolume() * volumeScale;
  musicSource->loop = loop;
  musicSource->Play();
}

void SoundManager::PlayMenuMusic() {
  if (menuMusic) PlayMusic(menuMusic.clip, menuMusic.volumeScale);
}

void SoundManager::PlayInGameMusic() {
  if (gamePlayMusic) PlayMusic(gamePlayMusic.clip, gamePlayMusic.volumeScale);
}

void SoundManager::StopMusic() {
  if (musicSource) musicSource->Stop();
}

void SoundManager::PauseMusic() {
  if (musicSource) musicSource->Pause();
}

void SoundManager::ResumeMusic() {
  // Music that is already playing is left alone rather than started again.
  if (musicSource && !musicSource->IsPlaying()) musicSource->Play();
}
