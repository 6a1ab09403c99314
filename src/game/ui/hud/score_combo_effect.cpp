/*
 * Shows a combo count and fades its group in and out. IsActive remembers whether the group is up,
 * so only the first count after a hide starts a fade, while each count rewrites the text and
 * restarts the animation.
 */
#include "game/ui/hud/score_combo_effect.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/text.h"

void ScoreComboEffect::Describe(Fields& fields) {
  fields.Required("comboGroup", comboGroup);
  fields.Required("textCombo", textCombo);
  fields.State("IsActive", IsActive);
}

void ScoreComboEffect::OnCreate() {
  SetTextCombo("");
  DisableEffect(0);
}

void ScoreComboEffect::DoComboEffect(int amount) {
  if (!std::exchange(IsActive, true)) FadeTo(1, 0.5f);
  SetTextCombo("x" + TextUtil::N0(amount));
  GetComponent<Animator>()->Restart("ScorePopup");
}

void ScoreComboEffect::DisableEffect(float duration) {
  IsActive = false;
  FadeTo(0, duration);
}

void ScoreComboEffect::FadeTo(float opacity, float seconds) {
  // An older fade would go on writing its own opacity over the new one.
  Tween::KillAll(comboGroup);
  if (seconds > 0) {
    Tween::Opacity(comboGroup, opacity, seconds);
  } else {
    comboGroup->tint.a = opacity;
  }
}
