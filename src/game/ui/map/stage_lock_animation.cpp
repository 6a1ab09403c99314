/*
 * Plays the clips of a stage's lock on one skeleton track, so that a new clip replaces the one
 * before. IsActive remembers which resting clip belongs to the lock.
 */
#include "game/ui/map/stage_lock_animation.h"

#include "engine/animation/skeleton.h"

void StageLockAnimation::Describe(Fields& fields) {
  fields.Required("animationActive", animationActive);
  fields.Required("animationNonActive", animationNonActive);
  fields.Required("animationIdleActive", animationIdleActive);
  fields.Optional("burstSound", burstSound);
  fields.State("IsActive", IsActive);
}

// Leaves IsActive as it was. PlayIdleActiveAnimation is the call that marks the stage open.
float StageLockAnimation::PlayActiveAnimation() {
  SoundManager::Instance()->PlaySound(burstSound);
  return Play(animationActive);
}

float StageLockAnimation::PlayNonActiveAnimation() {
  IsActive = false;
  return Play(animationNonActive);
}

float StageLockAnimation::PlayIdleActiveAnimation() {
  IsActive = true;
  return Play(animationIdleActive);
}

// Nothing here is left to chance: IsActive picks the clip. A result of 0 means that no clip was
// started.
float StageLockAnimation::PlayRandomIdle() {
  // A lock that is bursting open is left to finish.
  if (GetComponent<Skeleton>()->AnimationName(kTrack) == animationActive) return 0;
  return Play(IsActive ? animationIdleActive : animationNonActive);
}

float StageLockAnimation::Play(const std::string& clip) {
  Skeleton& skeleton = *GetComponent<Skeleton>();
  return skeleton.SetAnimation(kTrack, clip, false).Duration() * skeleton.speed;
}
