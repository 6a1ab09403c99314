/*
 * Turns linear progress into eased progress, and reads and evaluates authored curves. Only the In
 * form of each family has a formula; Eased mirrors and halves it to get the other three, finding
 * the family by arithmetic that depends on the member order of Ease.
 */
#include "engine/tween/ease.h"

#include "engine/content/fields.h"

namespace {

float BounceOut(float t) {
  constexpr float kSteepness = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [&](float center, float floor) { return kSteepness * std::pow(t - center / kSpan, 2.f) + floor; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// `family` is the family's In member.
float In(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Pins the ends, which some formulas miss: InExpo would give 2^-10, not 0, at t = 0.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (family) {
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InSine:
      return 1 - std::cos(Radians(90 * t));
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
      return -std::exp2(10 * (t - 1)) * std::sin(Radians(120 * (10 * t - 10.75f)));
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    default:
      return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return t < 1 ? 0 : 1;

  // InOutCubic is member 7, so its variant is 6 % 4 = 2 and its family is member 7 - 2 = 5,
  // InCubic.
  const int variant = (static_cast<int>(ease) - 1) % 4;
  const auto in = [&](float x) { return In(static_cast<Ease>(static_cast<int>(ease) - variant), x); };
  const auto out = [&](float x) { return 1 - in(1 - x); };
  if (variant == 0) return in(t);
  if (variant == 1) return out(t);
  if (variant == 2) return t < 0.5f ? in(2 * t) / 2 : 0.5f + out(2 * t - 1) / 2;
  return t < 0.5f ? out(2 * t) / 2 : 0.5f + in(2 * t - 1) / 2;
}

Curve Curve::FromContent(const ContentNode& node) {
  Curve curve;
  if (node.IsScalar()) {
    curve.ease = ReadValue<Ease>(node);
  } else {
    for (const auto& [time, value] : ReadValue<std::map<float, float>>(node)) curve.keys.emplace_back(time, value);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return Eased(ease, time);
  // The keys ascend, coming from a map. With keys {0: 0, 2: 10}, time 0.5 gives 2.5; before the
  // first key and after the last, the nearest value holds.
  const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return next->y;
  const Vec2 previous = *std::prev(next);
  return next == keys.end() ? previous.y : Lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}
