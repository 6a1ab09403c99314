#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

enum class GestureKind {
  // A touch's first frame, over the world or the UI.
  TouchStart,
  // Every later frame that it rests, and at least once however short the tap.
  TouchHeld,
  // Also what a cancelled touch ends with, wherever it was.
  TouchUp,
  HeldOverUi,
  UpOverUi,
};

struct Gesture {
  GestureKind kind = GestureKind::TouchStart;
  int finger = 0;
  // On the Screen.
  Vec2 position{};
  // The object whose collider lies under the finger: one on the layer "Touch", else the one drawn in front. Empty while
  // the UI is in the way.
  Ref<SceneObject> pickedObject;
  // The frontmost UI element under the finger.
  Ref<SceneObject> pickedUi;
};

// Touches as the game's rules see them: one gesture a frame. Presses and releases wait their turn, so none is lost; on
// other frames the gesture is that of the lowest resting finger.
namespace Gestures {

// Empty when nothing touches the screen, or while disabled.
const std::optional<Gesture>& Current();

// The UI still works while gestures are off. A touch that begins on a control then is the UI's alone to its end, so the
// tap that turns them back on is not also a touch on the field; one that begins anywhere else rests, and is held from
// the first frame that they are on. They come back on with each new scene.
void SetEnabled(bool enable);
bool IsEnabled();

// For the application's frame: the frame's touches are tracked before the UI hears of them, and its gesture is chosen
// after.
void Track();
void BeginFrame();

}  // namespace Gestures
