/*
 * Turns raw touches and the wheel into notices for UI components. A finger coming down fixes which
 * objects will hear of its release, click and drag, and later touches with the same finger number
 * use that record. Move can promote the press to a drag, which withdraws the click, and End
 * delivers what is left. Handlers may destroy objects on the way, so targets are held as Refs and
 * checked before use.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace {

// Design pixels that a finger must travel before it drags.
constexpr float kDragThreshold = 14;

// One finger's stay on the screen, and the objects that are still to hear of it.
struct Press {
  // Its `position` is the last one seen, which Move compares with the new one to find the delta.
  PointerEvent event;
  Ref<SceneObject> up;
  Ref<SceneObject> click;
  Ref<SceneObject> drag;
  bool isDragging = false;
};

PerRun<std::map<int, Press>> presses;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(Ref<SceneObject> object) {
  std::vector<Ref<Component>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    if (component->IsRunning() && component->CastTo<Handler>()) handlers.emplace_back(component.get());
  }
  return handlers;
}

// Searches from the object itself up through its parents, and comes back empty when none has a
// running handler.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// All who were listening hear it, even if the first closes the screen.
template <class Handler, class Parameter, class Notice>
void Tell(Ref<SceneObject> object, void (Handler::*method)(Parameter), const Notice& notice) {
  for (const Ref<Component>& handler : HandlersOn<Handler>(object)) {
    // An earlier handler may have destroyed this one after the list was taken.
    if (handler) Guarded(handler->Description(), [&] { (handler->template CastTo<Handler>()->*method)(notice); });
  }
}

void Begin(const Touch& touch) {
  const Ref<SceneObject> hit = Ui::TopHitAt(touch.position);
  // The press is stored before anyone is told of it, so the record is complete by the time a
  // handler runs.
  const Press& press = (*presses)[touch.finger] = {{touch.finger, touch.position, touch.position, {}, hit},
                                                   Nearest<PointerUpHandler>(hit),
                                                   Nearest<PointerClickHandler>(hit),
                                                   Nearest<DragHandler>(hit)};
  Tell(Nearest<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, press.event);
}

void Move(Press& press, Vec2 position) {
  PointerEvent& event = press.event;
  if (position == event.position) return;
  // Until the drag starts, the delta counts from the press. A finger going from 100 to 106 and
  // then 115 starts its drag with a delta of 15, so the content does not lag behind by the
  // threshold.
  event.delta = position - (press.isDragging ? event.position : event.pressPosition);
  event.position = position;
  if (!press.isDragging) {
    // Without a drag handler the click stays possible however far the finger travels.
    if (!press.drag || glm::length(event.delta) < kDragThreshold) return;
    press.isDragging = true;
    press.click = {};
    // An object that takes both notices keeps its release until the finger ends. Any other loses
    // the finger now, and the exchange prevents a second notice.
    if (press.up != press.drag) Tell(std::exchange(press.up, {}), &PointerUpHandler::OnPointerUp, event);
    Tell(press.drag, &DragHandler::OnBeginDrag, event);
  }
  Tell(press.drag, &DragHandler::OnDrag, event);
}

void End(const Press& press, bool wasLifted) {
  // Decided before the release is told, because that handler may change what lies under the
  // finger.
  const bool clicks =
      wasLifted && press.click && press.click == Nearest<PointerClickHandler>(Ui::TopHitAt(press.event.position));
  Tell(press.up, &PointerUpHandler::OnPointerUp, press.event);
  if (clicks) Tell(press.click, &PointerClickHandler::OnPointerClick, press.event);
  if (press.isDragging) Tell(press.drag, &DragHandler::OnEndDrag, press.event);
}

}  // namespace

void Ui::DispatchInput() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == Touch::Phase::Down) {
      Begin(touch);
      continue;
    }
    // A finger with no record gets an empty one, whose empty Refs make the notices below reach
    // nobody.
    Press& press = (*presses)[touch.finger];
    Move(press, touch.position);
    // Move has already run, so the final position counts. The record is emptied before the
    // handlers are called.
    if (touch.phase != Touch::Phase::Move) End(std::exchange(press, {}), touch.phase == Touch::Phase::Up);
  }
  if (Input::Wheel() != 0) {
    Tell(Nearest<WheelHandler>(TopHitAt(Input::PointerPosition())), &WheelHandler::OnWheel, Input::Wheel());
  }
}
