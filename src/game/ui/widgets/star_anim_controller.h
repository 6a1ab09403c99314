#pragma once

#include "engine/prelude.h"

// One star of a rating, which lands with a chime. The Animator beside it has "star_anim_01" and "star_default".
class StarAnimController : public Component {
 public:
  void Play();
  void Reset();
};
