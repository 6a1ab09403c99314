/*
 * Plays animations and changes particle sizes at random intervals. Two components run endless
 * routines that act first and then wait for a freshly drawn time. The others share the timer in
 * RandomDoSomeThing, which calls the DoStuff of the subclass when an interval is over. Those
 * subclasses pick one entry from their list through PickActive.
 */
#include "game/core/effects/random_animators.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/particle_system.h"
#include "game/ui/map/stage_lock_animation.h"

namespace {

float Draw(Vec2 range) { return Random::Looks().Range(range.x, range.y); }

// Empty when the one that is drawn is inactive.
template <class T>
Ref<T> PickActive(const std::vector<Ref<T>>& list) {
  if (list.empty()) return {};
  const Ref<T> picked = list[Random::Looks().Range(0, static_cast<int>(list.size()))];
  // It does not draw again, so with one active entry out of three about two draws in three play
  // nothing. That makes the movement rarer, and a list with no active entry cannot loop forever.
  return picked && picked->Object().IsActiveInHierarchy() ? picked : Ref<T>();
}

}  // namespace

void AnimatorSequencePlay::Describe(Fields& fields) {
  fields.Required("animationName", animationName);
  fields.Optional("intervalRange", intervalRange);
}

Routine AnimatorSequencePlay::Replay() {
  const auto animator = GetComponent<Animator>();
  if (!animator) co_return Log::Error("Animator is null!");
  for (;;) {
    animator->Restart(animationName);
    co_await Seconds(Draw(intervalRange));
  }
}

// Drawn before the first Update, as an interval of 0 would set it off almost at once.
void RandomDoSomeThing::OnStart() { interval = Draw(intervalRange); }

void RandomDoSomeThing::Update() {
  // With an interval of 1 and frames of 0.4 seconds, the checks see 0, 0.4, 0.8 and 1.2, so it
  // acts on the fourth frame. The surplus of 0.2 is dropped and not carried over.
  if (timeElapsed > interval) {
    interval = Draw(intervalRange);
    timeElapsed = 0;
    DoStuff();
  }
  timeElapsed += Time::Delta();
}

void RandomPlayLockStageAnimations::Describe(Fields& fields) {
  fields.Optional("lockAnimations", lockAnimations);
  RandomDoSomeThing::Describe(fields);
}

void RandomPlayLockStageAnimations::DoStuff() {
  if (const auto lock = PickActive(lockAnimations)) lock->PlayRandomIdle();
}

void RandomPlaySkeletonGraphicAnimation::Describe(Fields& fields) {
  fields.Optional("animators", animators);
  fields.Required("animationName", animationName);
  RandomDoSomeThing::Describe(fields);
}

void RandomPlaySkeletonGraphicAnimation::DoStuff() {
  if (const auto skeleton = PickActive(animators)) skeleton->SetAnimation(1, animationName, false);
}

void RandomPlayAnimationControl::Describe(Fields& fields) {
  fields.Optional("animators", animators);
  fields.Required("animationName", animationName);
  RandomDoSomeThing::Describe(fields);
}

void RandomPlayAnimationControl::DoStuff() {
  if (const auto animator = PickActive(animators)) animator->Restart(animationName);
}

void RandomSizeOverTimeParticle::Describe(Fields& fields) {
  fields.Optional("intervalChangeSizeRange", intervalChangeSizeRange);
  fields.Required("sizeRange", sizeRange);
}

void RandomSizeOverTimeParticle::SetParticleStartSize(float size) { GetComponent<ParticleSystem>()->size = Vec2(size); }

Routine RandomSizeOverTimeParticle::Wander() {
  for (;;) {
    // Set before the first wait, so the size is already a drawn one from creation on.
    SetParticleStartSize(Draw(sizeRange));
    co_await Seconds(Draw(intervalChangeSizeRange));
  }
}
