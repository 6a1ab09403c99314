#pragma once

#include <vector>

#include "engine/content/content_node.h"
#include "engine/core/enum_names.h"

// clang-format off
#define EASE_MEMBERS                                                                                  \
  Linear,                                                                                             \
  InQuad, OutQuad, InOutQuad, OutInQuad,             InCubic, OutCubic, InOutCubic, OutInCubic,       \
  InQuart, OutQuart, InOutQuart, OutInQuart,         InQuint, OutQuint, InOutQuint, OutInQuint,       \
  InSine, OutSine, InOutSine, OutInSine,             InExpo, OutExpo, InOutExpo, OutInExpo,           \
  InCirc, OutCirc, InOutCirc, OutInCirc,             InElastic, OutElastic, InOutElastic, OutInElastic, \
  InBack, OutBack, InOutBack, OutInBack,             InBounce, OutBounce, InOutBounce, OutInBounce,   \
  Step
// clang-format on

// The standard easing curves, four to a family. Step holds its start until the very end.
enum class Ease { EASE_MEMBERS };
ENUM_NAMES(Ease, EASE_MEMBERS)
#undef EASE_MEMBERS

// `t` is clamped to 0..1. Back and Elastic overshoot.
float Eased(Ease ease, float t);

// A value over time, authored as `{time: value, ...}` or as the name of an ease. Unless set, it is the straight line
// from 0 to 1.
class Curve {
 public:
  static Curve FromContent(const ContentNode& node);
  float Evaluate(float time) const;

 private:
  Ease ease = Ease::Linear;
  std::vector<Vec2> keys;
};
