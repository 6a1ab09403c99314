#pragma once

#include "engine/ui/button.h"
#include "game/progression/tutorial/base_tut.h"

// A hole in a dimming, a finger, a speech bubble and its text, which appear one after the other. Any may be absent.
struct FingerOverlay {
  void Describe(Fields& fields);
  void Hide() const;
  Routine Reveal(Wait (*wait)(float seconds)) const;
  // Puts the hole round a rectangle of the screen, and the finger and the bubble above or below it, wherever there is
  // more room.
  void PointAt(const Rect& target) const;

  Ref<SceneObject> holeBG;
  Ref<SceneObject> finger;
  Ref<SceneObject> dialog;
  Ref<SceneObject> txtMsg;
  float intervalDelayBG = 0.1f;
  float intervalDelayFinger = 0.1f;
  // Before the bubble, and again before its text.
  float intervalDelayDialog = 0.1f;
  // Added to the target's size to give the hole's.
  Vec2 holeMargin{};
  // From the target's edge to the bubble's.
  float dialogDistance = 0;
};

// A step that lays a button of its own over a screen's real one, and is learned when either is pressed. What else is
// below its object decides whether the rest of the screen can be touched meanwhile.
class ButtonTut : public AbstractTutSelfLearner {
 public:
  void Describe(Fields& fields) override;

  // Set before the step is shown. Without one it shows nothing.
  Ref<Button> button;

 protected:
  void OnEnable() override;
  // Ends when the overlay button may appear.
  virtual Routine Reveal();
  virtual void Follow(const Rect& target);

 private:
  void OnDisable() override;
  void Update() override;
  Routine Execute();
  void HandleOnClickedButton() { FireOnLearningCompleted(tutType); }
  void ForwardOnClickedEvent();

  Ref<Button> fakeButton;
};

// The same, with a finger and a bubble. It runs in real time.
class FingerButtonTut : public ButtonTut {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  Routine Reveal() override;
  void Follow(const Rect& target) override;

  FingerOverlay overlay;
};

// A finger and a bubble at a fixed place, in game time. It stays until the manager hides it.
class FingerTut : public BaseTut {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  FingerOverlay overlay{.intervalDelayBG = 0.5f, .intervalDelayDialog = 0.5f};
};

// A hint that is learned when the hero does what it teaches, and lingers a little after that.
class PlayerTouchTut : public BaseTut {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Dismiss() override { CallLater("HideTut", delayHideTut); }

  float delayHideTut = 2;
};

// A hint that only shows, until the manager hides it.
class UseItemTut : public BaseTut {};
