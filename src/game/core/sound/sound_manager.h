#pragma once

#include <map>
#include <vector>

#include "engine/audio/sound.h"
#include "game/core/singleton.h"

class AudioSource;
struct OnMusicVolumeChange;
struct OnSoundVolumeChange;

// A clip with its own loudness. In content, the clip's name or `{clip: guns/reload, volumeScale: 0.5}`.
struct AudioClipExtend {
  void Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("volumeScale", volumeScale);
  }
  explicit operator bool() const { return static_cast<bool>(clip); }

  Sound clip;
  float volumeScale = 1;
};

// The shared channels. Any other channel is the Id() of whatever sounds on it.
struct SoundChannel {
  enum : int { ZombieDead, ZombieHit, Warning, Explosion_Missile, PlayerHurt, EquipItem, Explosion_Bomber };
};

// Plays every sound of the game: the music on a source of its own, and effects on sources from the pool. Where an
// effect is an AudioClipExtend, an empty one is simply silent.
class SoundManager : public SingletonBehaviour<SoundManager> {
 public:
  void Describe(Fields& fields) override;

  // Over whatever else is playing.
  void PlaySound(const Sound& clip, float volumeScale = 1);
  void PlaySound(const AudioClipExtend& sound);
  // Cuts what the channel is playing.
  void PlayChannelSound(int channelId, const Sound& clip, float volumeScale = 1);
  void PlayChannelSound(int channelId, const AudioClipExtend& sound);
  void PlayRandomSound(int chanel, const std::vector<AudioClipExtend>& audioClips);
  // Ignored while the id loops.
  void PlayLoopSound(const Sound& clip, int id, float volumeScale = 1);
  void PlayLoopSound(const AudioClipExtend& sound, int id);
  void StopLoopSound(int id);
  // Now and again every `delay` seconds. Ignored while the id repeats.
  void PlayLoopSoundWithDelay(int id, const Sound& clip, float delay, float volumeScale = 1);
  void PlayLoopSoundWithDelay(int id, const AudioClipExtend& sound, float delay);
  void StopLoopSoundWithDelay(int id);

  void PlaySoundZombieHit() { PlayRandomSound(SoundChannel::ZombieHit, soundZombieHits); }
  void PlaySoundZombieDead() { PlayRandomSound(SoundChannel::ZombieDead, soundZombieDeads); }
  void PlaySoundWarning() { PlayRandomSound(SoundChannel::Warning, soundWarnings); }
  void PlaySoundPlayerHurt() { PlayRandomSound(SoundChannel::PlayerHurt, soundPlayerHurts); }
  void PlaySoundEquipWeapon() { PlayChannelSound(SoundChannel::EquipItem, soundEquipWeapon); }
  void PlaySoundGameOver() { PlaySound(soundGameOver); }
  void PlaySoundVictory() { PlaySound(soundVictory); }
  void PlaySoundStar() { PlaySound(soundStarEffect); }
  void PlaySoundButton() { PlaySound(soundButton); }
  void PlaySoundBuySuccess() { PlaySound(soundBuySuccess); }
  void PlaySoundUpgradeSuccess() { PlaySound(soundUpgradeSuccess); }
  void PlaySoundMissileSupportStart() { PlaySound(soundMissileSupportStart); }
  void PlaySoundSplash() { PlaySound(splashMusic); }
  // The doors sound across scene changes, so they play on a source that is not the pool's.
  void PlaySoundLoadingOpenDoor() { PlayAcrossScenes(soundOpenDoor); }
  void PlaySoundLoadingCloseDoor() { PlayAcrossScenes(soundCloseDoor); }
  // The thud of the logo, 2.5 s of real time from now.
  Routine PlaySplashShiledSound();

  void PlayMusic(const Sound& clip, float volumeScale = 1, bool loop = true);
  void PlayMenuMusic();
  void PlayInGameMusic();
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();

 private:
  // A pooled source on loan. The pool may take it back at any time and lend it to another sound.
  struct Voice {
    Ref<AudioSource> source;
    int loan = 0;
  };
  struct SoundObject {
    Voice voice;
    RoutineHandle playRoutine;
  };

  void Init() override;
  void OnSceneLoaded(const std::string& scene);
  void OnSceneUnloaded(const std::string& scene);
  void OnSoundVolume(const OnSoundVolumeChange& change);
  void OnMusicVolume(const OnMusicVolumeChange& change);

  Voice TakeVoice();
  bool Holds(const Voice& voice) const;
  void GiveBack(const Voice& voice);
  Routine GiveBackAfter(Voice voice, float seconds);
  Routine EndChannelAfter(int channelId, float seconds);
  Routine Repeat(Sound clip, float delay, float volumeScale);
  void PlayAcrossScenes(const AudioClipExtend& sound);

  Template audioSourceTemplate;
  Ref<AudioSource> musicSource;
  Ref<AudioSource> mainAudioSource;
  std::vector<AudioClipExtend> soundZombieHits, soundZombieDeads, soundWarnings, soundPlayerHurts;
  AudioClipExtend soundGameOver, soundVictory, soundStarEffect, soundMissileSupportStart;
  AudioClipExtend soundButton, soundEquipWeapon, soundBuySuccess, soundUpgradeSuccess;
  AudioClipExtend soundOpenDoor, soundCloseDoor;
  AudioClipExtend menuMusic, gamePlayMusic, splashMusic, splashShieldFallen;

  // 0 until the first scene has loaded.
  float volumeSound = 0;
  std::map<int, SoundObject> channelSoundGroupIds;
  std::map<int, Voice> loopSoundGroupIds;
  std::map<int, RoutineHandle> loopSoundDelayGroupIds;
  // The latest loan of each source of this scene, by its id.
  std::map<int, int> loans;
};
