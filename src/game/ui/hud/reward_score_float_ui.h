#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/text.h"

// An amount that drifts aside, slows to rest, and is gone when the clip of the Animator beside it ends.
class RewardScoreFloatUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetText(const std::string& text) { TextScore->text = text; }

 private:
  void OnStart() override;
  void Update() override;

  Ref<Text> TextScore;
  // World units a second; on a canvas, as many design pixels as those cover.
  float floatSpeed = 3;
  float animationDuration = 1;
  float timer = 0;
  float drift = 0;
};
