/*
 * Moves a score label sideways at a falling speed and destroys it after one animation clip.
 */
#include "game/ui/hud/reward_score_float_ui.h"

#include "engine/animation/animator.h"

void RewardScoreFloatUI::Describe(Fields& fields) {
  fields.Required("TextScore", TextScore);
  fields.Optional("floatSpeed", floatSpeed);
  fields.Optional("animationDuration", animationDuration);
}

void RewardScoreFloatUI::OnStart() {
  Object().Destroy(GetComponent<Animator>()->StateLength());
  // The cosine of a random angle lies between -1 and 1, so labels differ in both direction and
  // speed.
  drift = std::cos(Radians(Random::Looks().Range(0.f, 360.f)));
  if (const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>(); canvas && !canvas->isWorldSpace)
    drift *= kPixelsPerUnit;
}

void RewardScoreFloatUI::Update() {
  if (timer >= animationDuration) return;
  // The speed falls linearly: halfway through the duration, 3 has become 1.5, times the drift.
  Object().Translate({drift * floatSpeed * (1 - timer / animationDuration) * Time::Delta(), 0});
  timer += Time::Delta();
}
