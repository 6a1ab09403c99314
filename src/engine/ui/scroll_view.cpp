/*
 * Scrolls content within its parent's rectangle by changing its local position. Travel gives the
 * range of allowed positions, and the drag, wheel, coasting and share code all measure against it.
 * While a finger drags, OnDrag places the content and Update merely samples its speed; after
 * release, Update coasts with that speed and pulls back any overshoot. Update also compares
 * positions between frames, which is how it notices moves made by other code.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kWheelNotch = 120;
// Pixels past an end that no pull can reach.
constexpr float kGive = 260;
// Per frame: the share of speed that is kept, and of an overshoot that is taken back.
constexpr float kGlide = 0.955f;
constexpr float kSpring = 0.2f;
// Pixels a second.
constexpr float kSlowest = 15;

// A rectangle of `object` in the local space of `frame`.
Rect Within(const SceneObject& frame, const SceneObject& object) {
  return (frame.WorldMatrix().Inverse() * object.WorldMatrix()).Bounds(object.LocalRect());
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
  fields.Optional("inertia", inertia);
  fields.Optional("elastic", elastic);
}

Rect ScrollView::Travel() const {
  const Rect view = content->Parent()->LocalRect();
  // The point from which the content's local position is measured, in the viewport's space.
  const Vec2 anchor =
      view.min + view.Size() * glm::mix(content->Anchors().min, content->Anchors().max, content->Pivot());
  // The content's rectangle as it would lie at local position zero, which makes the results below
  // usable as positions.
  const Rect own = Affine::From(anchor, 0, content->LocalScale()).Bounds(content->LocalRect());
  const Vec2 spare = glm::max(own.Size() - view.Size(), 0.f);
  const Vec2 topLeft{view.min.x - own.min.x, view.max.y - own.max.y};
  // Content 1000 high in a view of 400 has 600 to spare, so it may rise by 600 from its place at
  // the top. Smaller content has nothing to spare, and both ends are the same.
  return {topLeft - Vec2{spare.x, 0}, topLeft + Vec2{0, spare.y}};
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
  return content->Parent()->WorldMatrix().Inverse() * Ui::ScreenToWorld(Object(), screenPoint);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  const Vec2 position = content->LocalPosition();
  // The content sits at its lowest position when its top is in view, so y is turned round to give
  // 1 there.
  return {Fraction(travel.max.x - position.x, travel.Size().x),
          1 - Fraction(position.y - travel.min.y, travel.Size().y)};
}

void ScrollView::SetPosition(int axis, float share) {
  if (!Scrolls(axis)) return;
  const Rect travel = Travel();
  Vec2 position = content->LocalPosition();
  // Running from max to min gives the left end for 0 across, and the top for 1 upwards, in line
  // with NormalizedPosition.
  position[axis] = Lerp(travel.max[axis], travel.min[axis], Clamp01(share));
  content->SetLocalPosition(position);
  velocity[axis] = 0;
}

void ScrollView::Reveal(const SceneObject& item) {
  const Rect view = content->Parent()->LocalRect();
  const Rect box = Within(*content->Parent(), item);
  // At most one term acts on an item that fits: in a view from 0 to 400, an item from -50 to 50
  // shifts the content by 50, and one already in view by 0.
  const Vec2 shift = glm::max(view.min - box.min, 0.f) + glm::min(view.max - box.max, 0.f);
  content->SetLocalPosition(content->LocalPosition() + shift * Vec2{horizontal, vertical});
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The first finger keeps the content; the other handlers ignore events from a different one.
  if (draggingFinger) return;
  draggingFinger = event.finger;
  pulledTo = content->LocalPosition();
  StopMovement();
  onDragBegin(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (draggingFinger != event.finger) return;
  // Two points are converted and subtracted, so the viewport's own position cancels out and its
  // scale remains. The sum is kept without limits, so that a finger coming back retraces the same
  // path.
  pulledTo += InViewport(event.position) - InViewport(event.position - event.delta);
  const Rect travel = Travel();
  const Vec2 inside = glm::clamp(pulledTo, travel.min, travel.max);
  const Vec2 excess = elastic ? pulledTo - inside : Vec2{};
  // Beyond an end the content follows at about half speed at first, and ever less after that: a
  // pull of 520 moves it 130, and none reaches kGive.
  const Vec2 pulled = inside + excess * kGive / (glm::abs(excess) + 2 * kGive);
  const Vec2 before = content->LocalPosition();
  content->SetLocalPosition({horizontal ? pulled.x : before.x, vertical ? pulled.y : before.y});
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingFinger != event.finger) return;
  draggingFinger.reset();
  onDragEnd(event);
}

void ScrollView::OnWheel(float notches) {
  const int axis = vertical ? 1 : 0;
  if (!Scrolls(axis)) return;
  const Rect travel = Travel();
  Vec2 position = content->LocalPosition();
  // A notch away from the player lowers the content towards its top end, or moves it right when
  // scrolling is horizontal only.
  position[axis] += (vertical ? -notches : notches) * kWheelNotch;
  position[axis] = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
  content->SetLocalPosition(position);
  StopMovement();
}

void ScrollView::OnDisable() {
  // Forgetting the finger here means that its later drag notices are ignored and `onDragEnd` is
  // not raised for it.
  draggingFinger.reset();
  StopMovement();
}

void ScrollView::Coast(int axis, Vec2& position) {
  const Rect travel = Travel();
  float& speed = velocity[axis];
  // Without inertia the speed is dropped at once, yet the spring below still brings the content
  // back.
  speed = inertia && std::abs(speed) > kSlowest ? speed * kGlide : 0;
  position[axis] += speed * Time::kStep;
  const float inside = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
  const float excess = position[axis] - inside;
  if (excess == 0) return;
  speed *= elastic ? 0.5f : 0;
  // An overshoot of 100 shrinks to 80 and then 64 while no speed is left. At half a pixel or less
  // it snaps to the end, since shrinking by a share would never quite arrive.
  position[axis] = inside + (elastic && std::abs(excess) > 0.5f ? excess * (1 - kSpring) : 0);
}

void ScrollView::Update() {
  if (!content) return;
  Vec2 position = content->LocalPosition();
  if (draggingFinger) {
    // Blends in 40% of the latest frame's speed, which evens out jerky fingers and leaves the
    // release speed for Coast. With no earlier position the movement counts as zero.
    velocity = Lerp(velocity, (position - lastPosition.value_or(position)) / Time::kStep, 0.4f);
  } else {
    for (const int axis : {0, 1}) {
      if (Scrolls(axis)) Coast(axis, position);
    }
    content->SetLocalPosition(position);
  }
  // The first update has no earlier position, so it counts as a change and raises the signal.
  if (std::exchange(lastPosition, position) != position) onValueChanged(NormalizedPosition());
}
