/*
 * Turns events that arrive at any time into a picture that holds still for a whole frame. The
 * Queue functions collect events in `queued` and keep `afterQueued` in step with them; BeginFrame
 * then moves the first to `current` and copies the second to `held`, and the queries read only
 * those two. An event queued during a frame is therefore seen in the next.
 */
#include "engine/input/input.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"
#include "platform/input_event.h"

namespace {

// What happens between two frames.
struct Events {
  std::vector<Touch> touches;
  std::set<Key> pressed;
  std::set<Key> released;
  float wheel = 0;
  std::string text;
};

// What has been done so far leaves these.
struct Held {
  std::map<int, Vec2> fingers;
  std::set<Key> keys;
  Vec2 pointer{};
};

// `afterQueued` runs ahead of `held`: it counts events that no frame has seen yet, so new events
// are checked against it.
struct State {
  Events queued;
  Events current;
  Held afterQueued;
  Held held;
};

PerRun<State> state;

bool PointerDid(Touch::Phase phase) {
  return std::ranges::any_of(Input::Touches(),
                             [&](const Touch& touch) { return touch.finger == 0 && touch.phase == phase; });
}

std::optional<Key> KeyOf(const platform::InputEvent& event) {
  switch (event.key) {
    case platform::Key::Back:
      return Key::Back;
    case platform::Key::Home:
      return Key::Home;
    case platform::Key::Enter:
      return Key::Enter;
    case platform::Key::Backspace:
      return Key::Backspace;
    default:
      // Any other key is looked up by its text among the names of Key, so "F5" gives Key::F5.
      // Without a match the event is dropped.
      return EnumFromName<Key>(event.text);
  }
}

}  // namespace

namespace Input {

bool IsHeld(Key key) { return state->held.keys.contains(key); }
bool WasPressed(Key key) { return state->current.pressed.contains(key); }
bool WasReleased(Key key) { return state->current.released.contains(key); }

Vec2 PointerPosition() { return state->held.pointer; }
bool IsPointerHeld() { return state->held.fingers.contains(0); }
bool WasPointerPressed() { return PointerDid(Touch::Phase::Down); }
// A Cancel does not count, so a pointer lost to ReleaseAll stops being held without being reported
// as released.
bool WasPointerReleased() { return PointerDid(Touch::Phase::Up); }

std::span<const Touch> Touches() { return state->current.touches; }
float Wheel() { return state->current.wheel; }
const std::string& TypedText() { return state->current.text; }

// A second Down of a held finger compares true == true and is dropped; a Move or Up of a finger
// that is not down compares false == false and is dropped too.
void Queue(const Touch& touch) {
  Held& held = state->afterQueued;
  // Comes before the check below, so that a mouse moving with no button down still updates the
  // pointer.
  if (touch.finger == 0) held.pointer = touch.position;
  // A finger comes down once, and does nothing else until it has.
  if (held.fingers.contains(touch.finger) == (touch.phase == Touch::Phase::Down)) return;
  if (touch.phase == Touch::Phase::Down || touch.phase == Touch::Phase::Move) {
    held.fingers[touch.finger] = touch.position;
  } else {
    held.fingers.erase(touch.finger);
  }
  state->queued.touches.push_back(touch);
}

void QueueKey(Key key, bool isDown) {
  if (isDown) {
    // A repeated KeyDown inserts nothing new and so counts as no second press.
    if (state->afterQueued.keys.insert(key).second) state->queued.pressed.insert(key);
  } else if (state->afterQueued.keys.erase(key)) {
    state->queued.released.insert(key);
  }
}

void QueueWheel(Vec2 position, float notches) {
  state->afterQueued.pointer = position;
  state->queued.wheel += notches;
}

void QueueText(std::string text) { state->queued.text += text; }

void ReleaseAll() {
  // The fingers are already taken out of `afterQueued`, so Queue would reject these Cancels; they
  // go straight into the list.
  for (const auto& [finger, position] : std::exchange(state->afterQueued.fingers, {})) {
    state->queued.touches.push_back({Touch::Phase::Cancel, finger, position});
  }
  // These keys never reach `released`, and a late KeyUp finds nothing to erase.
  state->afterQueued.keys.clear();
}

void Queue(const platform::InputEvent& event, Vec2 position) {
  using enum platform::InputEvent::Type;
  switch (event.type) {
    case FingerDown:
      return Queue({Touch::Phase::Down, event.finger, position});
    case FingerMove:
      return Queue({Touch::Phase::Move, event.finger, position});
    case FingerUp:
      return Queue({Touch::Phase::Up, event.finger, position});
    case FingerCancel:
      return Queue({Touch::Phase::Cancel, event.finger, position});
    case Wheel:
      return QueueWheel(position, event.wheel);
    case KeyDown:
    case KeyUp:
      if (const auto key = KeyOf(event)) QueueKey(*key, event.type == KeyDown);
      return;
    case Text:
      return QueueText(event.text);
    case FocusLost:
    case Minimised:
      return ReleaseAll();
    default:
      return;
  }
}

void BeginFrame() {
  state->current = std::exchange(state->queued, {});
  // Copied, not emptied: what is still down stays down in later frames.
  state->held = state->afterQueued;
}

}  // namespace Input
