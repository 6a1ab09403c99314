#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

// The base of the controls: it shows being pressed and being disabled, in real time.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void Describe(Fields& fields) override;

  // Running, `interactable`, and below no CanvasGroup that forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return isPressed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // Called by the UI once a frame, before it is drawn.
  virtual void ShowState();

  bool interactable = true;
  // What shows the state; unless set, the Image on the same object.
  Ref<Image> targetImage;
  Sprite pressedSprite;
  Sprite disabledSprite;
  // Tints the image while disabled, when there is no sprite for that.
  Color disabledColor{0.6f, 0.6f, 0.6f};
  // Its scale while pressed.
  float squash = 0.93f;

 protected:
  void OnDisable() override;

 private:
  void SetShownScale(float scale);

  bool isPressed = false;
  float shownScale = 1;
};
