#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace platform {
struct InputEvent;
}

enum class Key { Back, Home, Menu, Enter, Backspace, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };
ENUM_NAMES(Key, Back, Home, Menu, Enter, Backspace, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12)

// One thing that a finger did. The mouse is finger 0.
struct Touch {
  // A cancelled finger is gone without the player lifting it, so it clicks nothing.
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase = Phase::Down;
  int finger = 0;
  Vec2 position{};
};

// What the player does, in Screen coordinates. Events are queued at any time and take effect as the next frame begins.
namespace Input {

bool IsHeld(Key key);
// In this frame. Both may be true at once.
bool WasPressed(Key key);
bool WasReleased(Key key);

// The primary pointer is finger 0. Its position is the last one known.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

// This frame's share, in order. Every Down is matched by one Up or Cancel.
std::span<const Touch> Touches();
// Notches away from the player, at PointerPosition.
float Wheel();
const std::string& TypedText();

// For the window's loop and the scripted player.
void Queue(const Touch& touch);
void QueueKey(Key key, bool isDown);
void QueueWheel(Vec2 position, float notches);
void QueueText(std::string text);
// Cancels every finger and forgets every held key, as when focus is lost.
void ReleaseAll();
// Any of the above from a window's event; `position` is the event's own, on the Screen.
void Queue(const platform::InputEvent& event, Vec2 position);

// For the application's frame.
void BeginFrame();

}  // namespace Input
