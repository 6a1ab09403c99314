#include "engine/input/gestures.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"

namespace {

struct Finger {
  Vec2 position{};
  bool wasHeld = false;
  // It went down on a control while gestures were off, so it is the UI's alone until it is lifted.
  bool isIgnored = false;
  // What a tap too short to rest holds: picked as it went down, since its release may click a button away.
  Gesture held;
};

struct State {
  State() {
    Scenes::Unloaded().Add([this](const std::string&) { isEnabled = true; });
  }

  std::map<int, Finger> fingers;
  std::deque<Gesture> waiting;
  std::optional<Gesture> current;
  bool isEnabled = true;
};

PerRun<State> state;

// Something unseen, such as a touch area, lies behind whatever is drawn.
std::optional<std::pair<SortingLayer, int>> Depth(const SceneObject& object) {
  Ref<Renderer> renderer = object.GetComponentInParent<Renderer>();
  if (!renderer) renderer = object.GetComponentInChildren<Renderer>();
  if (!renderer) return std::nullopt;
  return std::pair(renderer->sortingLayer, renderer->sortingOrder);
}

Ref<SceneObject> PickObject(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const auto hits = Physics::OverlapPoint(camera->ScreenToWorld(screenPoint), LayerMask::All());
  if (hits.empty()) return {};
  // The touch layer is there to be touched, so it wins over whatever happens to pass beneath the finger.
  const Layer touchLayer = Layer::Named("Touch");
  const auto rank = [&](const Hit& hit) { return std::pair(hit.object->GetLayer() == touchLayer, Depth(*hit.object)); };
  return std::ranges::max(hits, {}, rank).object;
}

Gesture GestureOf(const Touch& touch) {
  Gesture gesture{GestureKind::TouchUp, touch.finger, touch.position};
  if (touch.phase == Touch::Phase::Cancel) return gesture;
  gesture.pickedUi = Ui::TopHitAt(touch.position);
  if (!gesture.pickedUi) gesture.pickedObject = PickObject(touch.position);
  if (touch.phase == Touch::Phase::Down) {
    gesture.kind = GestureKind::TouchStart;
  } else if (touch.phase == Touch::Phase::Move) {
    gesture.kind = gesture.pickedUi ? GestureKind::HeldOverUi : GestureKind::TouchHeld;
  } else if (gesture.pickedUi) {
    gesture.kind = GestureKind::UpOverUi;
  }
  return gesture;
}

bool IsOnControl(Vec2 screenPoint) {
  const Ref<SceneObject> underFinger = Ui::TopHitAt(screenPoint);
  return underFinger && underFinger->GetComponentInParent<Selectable>();
}

// Each press and release is picked as it comes, before the UI hears of it, so that what a click does cannot change it.
void Follow(const Touch& touch) {
  Finger& finger = state->fingers[touch.finger];
  finger.position = touch.position;
  if (touch.phase == Touch::Phase::Down) {
    finger.isIgnored = !state->isEnabled && IsOnControl(touch.position);
    finger.held = GestureOf({Touch::Phase::Move, touch.finger, touch.position});
  }
  if (touch.phase == Touch::Phase::Move) return;
  if (!finger.isIgnored) {
    if (touch.phase == Touch::Phase::Up && !finger.wasHeld) state->waiting.push_back(finger.held);
    state->waiting.push_back(GestureOf(touch));
  }
  if (touch.phase != Touch::Phase::Down) state->fingers.erase(touch.finger);
}

}  // namespace

namespace Gestures {

const std::optional<Gesture>& Current() { return state->current; }

void SetEnabled(bool enable) {
  state->isEnabled = enable;
  if (enable) return;
  state->current.reset();
  state->waiting.clear();
}

bool IsEnabled() { return state->isEnabled; }

void Track() {
  for (const Touch& touch : Input::Touches()) Follow(touch);
}

void BeginFrame() {
  state->current.reset();
  if (!state->isEnabled) {
    state->waiting.clear();
  } else if (!state->waiting.empty()) {
    state->current = state->waiting.front();
    state->waiting.pop_front();
  } else if (const auto resting =
                 std::ranges::find_if(state->fingers, [](const auto& f) { return !f.second.isIgnored; });
             resting != state->fingers.end()) {
    auto& [number, finger] = *resting;
    finger.wasHeld = true;
    state->current = GestureOf({Touch::Phase::Move, number, finger.position});
  }
}

}  // namespace Gestures
