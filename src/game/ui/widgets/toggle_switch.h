#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/tween/ease.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

// A switch whose panel slides, in real time, under the label of its state: "On" at the left or "Off" at the right.
class ToggleSwitch : public Selectable, public PointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;
  void ShowState() override;

  bool IsOn() const { return isOn; }
  // Does nothing when that is its state already.
  void Set(bool value, bool sendCallback = true);

  Signal<bool> onValueChanged;

 private:
  void OnEnable() override { Draw(1); }
  void OnStart() override { Draw(1); }
  Routine Transition();
  void Draw(float progress);

  // The sliding panel.
  Ref<Image> graphic;
  float TransitionDuration = 0.2f;
  // Without one it jumps.
  std::optional<Ease> toggleTransition = Ease::OutQuad;
  // The current state's label, then the other's.
  std::vector<Color> textColor{{0.863f, 0.863f, 0.863f}, {0.392f, 0.392f, 0.392f}};
  // When on, then when off.
  std::vector<Color> PanelColor{{0.188f, 0.729f, 0.172f}, {0.78f, 0.38f, 0.333f}};
  // With both, the panel shows the one for its state.
  Sprite onSprite;
  Sprite offSprite;
  bool isOn = false;
  RoutineHandle transition;
};
