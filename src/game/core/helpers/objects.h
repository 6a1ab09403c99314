#pragma once

#include <string_view>

#include "engine/prelude.h"

class Skeleton;

namespace SkeletonAnimationUtilities {

// On track 0, at normal speed. A loop reports the end of every turn.
void PlayAnimation(Ref<Skeleton> skeleton, std::string_view animationName, bool loop, Delegate<> onComplete = {});
void SetAnimationTimeScale(Ref<Skeleton> skeleton, float timeScale);
void FlipXAnimation(Ref<Skeleton> skeleton, bool flip);
void FlipYAnimation(Ref<Skeleton> skeleton, bool flip);

}  // namespace SkeletonAnimationUtilities

// These reach direct children only.
namespace SceneObjectExtension {

void SetLayer(Ref<SceneObject> parent, Layer layer, bool includeChild);
void RemoveAllChild(Ref<SceneObject> parent);
void SetActiveAllChild(Ref<SceneObject> parent, bool enable);

}  // namespace SceneObjectExtension

namespace GameUtilitiesHelper {

template <class T>
Ref<T> GetComponentOnParent(Ref<SceneObject> object) {
  return object ? object->GetComponentInParent<T>() : Ref<T>();
}

}  // namespace GameUtilitiesHelper
