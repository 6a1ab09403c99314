/*
 * Wraps common operations on skeletons and on an object's direct children. The skeleton functions
 * quietly do nothing when the skeleton is empty, while the child functions need a valid parent.
 */
#include "game/core/helpers/objects.h"

#include "engine/animation/skeleton.h"

// Resets the speed, so call SetAnimationTimeScale after this, not before. With an empty skeleton
// onComplete is dropped and never runs.
void SkeletonAnimationUtilities::PlayAnimation(Ref<Skeleton> skeleton, std::string_view animationName, bool loop,
                                               Delegate<> onComplete) {
  if (!skeleton) return;
  skeleton->speed = 1;
  skeleton->SetAnimation(0, animationName, loop).onComplete = std::move(onComplete);
}

void SkeletonAnimationUtilities::SetAnimationTimeScale(Ref<Skeleton> skeleton, float timeScale) {
  if (skeleton) skeleton->speed = timeScale;
}

// Sets the flip outright and does not toggle it, so repeating a call is harmless.
void SkeletonAnimationUtilities::FlipXAnimation(Ref<Skeleton> skeleton, bool flip) {
  if (skeleton) skeleton->Figure().flipX = flip;
}

void SkeletonAnimationUtilities::FlipYAnimation(Ref<Skeleton> skeleton, bool flip) {
  if (skeleton) skeleton->Figure().flipY = flip;
}

void SceneObjectExtension::SetLayer(Ref<SceneObject> parent, Layer layer, bool includeChild) {
  parent->SetLayer(layer);
  if (!includeChild) return;
  for (const auto& child : parent->Children()) child->SetLayer(layer);
}

void SceneObjectExtension::RemoveAllChild(Ref<SceneObject> parent) {
  for (const auto& child : parent->Children()) {
    // Destruction is immediate, so a child may already be gone when its turn comes.
    if (child) child->DestroyNow();
  }
}

void SceneObjectExtension::SetActiveAllChild(Ref<SceneObject> parent, bool enable) {
  for (const auto& child : parent->Children()) {
    if (child) child->SetActive(enable);
  }
}
