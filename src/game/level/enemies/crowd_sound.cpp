/*
 * Plays a random variant of a sound unless an earlier one is still loud.
 */
#include "game/level/enemies/crowd_sound.h"

#include <map>

namespace {

// A sound's tail is quiet enough to be played over.
constexpr float kLoudShare = 0.6f;

}  // namespace

void PlayCrowdSound(const CrowdSound& variants) {
  static PerRun<std::map<std::string, double>> loudUntil;
  if (variants.empty()) return;
  // The first variant's clip name is the key, so all variants of one list share a single deadline.
  double& until = (*loudUntil)[variants.front().clip.Name()];
  if (!Time::HasReachedReal(until)) return;
  const AudioClipExtend& sound = variants[Random::Looks().Range(0, static_cast<int>(variants.size()))];
  until = Time::RealNow() + kLoudShare * sound.clip.Length();
  SoundManager::Instance()->PlaySound(sound);
}
