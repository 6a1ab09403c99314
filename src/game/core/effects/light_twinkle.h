#pragma once

#include "engine/prelude.h"

class Renderer;

struct LightTwinkleInformation {
  void Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("size", size);
    fields.Optional("twinkRate", twinkRate);
    fields.Optional("fadeOutDuration", fadeOutDuration);
  }

  Color color;
  // The light's scale.
  float size = 1;
  // Seconds to dim, and again to brighten.
  float twinkRate = 1;
  float fadeOutDuration = 0.5f;
};

// A soft light that flickers between its full strength and three quarters of it.
class LightTwinkle : public Component {
 public:
  void Describe(Fields& fields) override;

  // Ignored while it is lit.
  void Init(const LightTwinkleInformation& information);
  // Both fade it out. Hide then gives it back to the pool.
  void Hide();
  void Disable();
  // Changes each time it is lit, so that whoever lit it can tell whether it is still theirs. 0 while it is out.
  int Lighting() const { return IsInited ? timesLit : 0; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Twinkle(bool isDimming);
  void FadeOut(Delegate<> then);

  // For a light that is placed in a scene, and lights itself.
  bool IndieWorking = false;
  LightTwinkleInformation lightInformation;
  Ref<Renderer> lightSprite;
  bool IsInited = false;
  int timesLit = 0;
};
