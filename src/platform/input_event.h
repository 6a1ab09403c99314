#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace platform {

enum class Key { Back, Home, Enter, Backspace, Other };

// Something the player or the desktop did.
struct InputEvent {
  enum class Type {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,  // The finger is gone without the player lifting it, as when focus is lost: it is no click.
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    FocusLost,
    FocusGained,
    Minimised,
    Restored,
    Quit,
  };

  Type type;
  int finger = 0;            // The mouse is finger 0; a touch takes the lowest number that is free.
  glm::vec2 position{0, 0};  // Of a finger or the wheel's pointer: screen pixels from the top left.
  float wheel = 0;           // Notches away from the player.
  Key key = Key::Other;
  std::string text;  // What was typed, in UTF-8; or a key's name, such as "A", "Space" or "F1".
};

}  // namespace platform
