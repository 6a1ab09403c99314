#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

// Drives the animator on its object, if there is one.
class BaseAnimatorController : public Component {
 protected:
  void OnCreate() override { animator = GetComponent<Animator>(); }

  Ref<Animator> animator;
};

// Plays the state named like a member of State. One that is already playing goes on.
template <class State>
class BossAnimator : public BaseAnimatorController {
 public:
  void PlayAnimation(State type, float speed = 1) {
    if (!animator) return;
    animator->speed = speed;
    animator->Play(EnumName(type));
  }
};
