#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/text.h"

// The pop-up that counts a streak of kills. The Animator beside it has "ScorePopup".
class ScoreComboEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  void DoComboEffect(int amount);
  // Fades it out; with no duration it goes at once, even in a pause.
  void DisableEffect(float duration);
  void SetTextCombo(const std::string& combo) { textCombo->text = combo; }

 private:
  void OnCreate() override;
  void FadeTo(float opacity, float seconds);

  Ref<SceneObject> comboGroup;
  Ref<Text> textCombo;
  bool IsActive = false;
};
