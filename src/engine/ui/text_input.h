#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

// One line of typed text. A press on it starts the typing; Enter or a press elsewhere ends it.
class TextInput : public Selectable {
 public:
  TextInput() { squash = 1; }

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void ShowState() override;

  bool IsFocused() const { return isFocused; }

  std::string text;
  Ref<Text> label;
  // Active while there is no text and no typing.
  Ref<SceneObject> placeholder;
  // In characters.
  int maxLength = 64;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

 private:
  void OnDisable() override;
  void Update() override;

  bool isFocused = false;
  long pressFrame = -1;
};
