#include "game/ui/map/drag_and_move_map.h"

#include <limits>
#include <tuple>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace {

// How finely the opening places are tried, in design pixels.
constexpr float kStep = 8;

// What a player reads of a place on the map: its picture and its name plate.
Rect Footprint(const SceneObject& place) {
  Rect footprint = place.WorldRect();
  if (const auto plate = place.Find("Plate")) footprint = footprint.Union(plate->WorldRect());
  return footprint;
}

Rect Moved(const Rect& rect, Vec2 offset) { return {rect.min + offset, rect.max + offset}; }

float Overlap(const Rect& a, const Rect& b) {
  const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
  return size.x * size.y;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// What floats over the map, at rest: the drawn parts of the objects after it, wherever the menu's opening has them
// for now. A bar as wide as the screen is an edge of the view, which the map passes under, rather than a cover.
struct Overlay {
  std::vector<Rect> covers;
  Rect view{{0, 0}, Screen::Size()};

  void Add(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    const Rect rect = object.RestingWorldRect();
    if (object.GetComponent<Graphic>()) {
      if (rect.Size().x >= view.Size().x - 1) {
        if (rect.Center().y > view.Center().y)
          view.max.y = std::min(view.max.y, rect.min.y);
        else
          view.min.y = std::max(view.min.y, rect.max.y);
        return;
      }
      covers.push_back(rect);
    }
    for (const auto& child : object.ChildrenInPlace()) Add(*child);
  }
};

}  // namespace

void DragAndMoveMap::CenterOn(const SceneObject& place) {
  const Rect map = Object().WorldRect();
  const Vec2 most = -map.min;
  const Vec2 least = glm::min(Screen::Size() - map.max, most);
  const Vec2 centred = glm::clamp(Screen::Size() / 2.f - place.Position(), least, most);

  Overlay overlay;
  bool isAfterMap = false;
  for (const auto& sibling : Object().Parent()->ChildrenInPlace()) {
    if (isAfterMap) {
      for (const auto& layout : sibling->GetComponentsInChildren<Layout>()) layout->Arrange();
      overlay.Add(*sibling);
    }
    isAfterMap = isAfterMap || sibling.get() == &Object();
  }
  std::vector<Rect> places;
  for (const auto& child : Object().ChildrenInPlace()) {
    if (child->IsActiveInHierarchy() && child->GetComponent<Button>()) places.push_back(Footprint(*child));
  }

  // Of the openings that show the place whole: the one that hides the least of it, then of the places in sight, then
  // the nearest to the middle.
  const Rect wanted = Footprint(place);
  const Rect screen{{0, 0}, Screen::Size()};
  const auto hiddenOf = [&](const Rect& footprint, Vec2 offset) {
    float hidden = 0;
    for (const Rect& cover : overlay.covers) hidden += Overlap(Moved(footprint, offset), cover);
    return hidden;
  };
  Vec2 best = centred;
  std::tuple bestScore{std::numeric_limits<float>::infinity(), 0.f, 0.f};
  const auto tryOpening = [&](Vec2 offset) {
    if (!Holds(overlay.view, Moved(wanted, offset))) return;
    // A place mostly off the screen counts for as little of itself as shows.
    float hidden = 0;
    for (const Rect& footprint : places) {
      const Rect moved = Moved(footprint, offset);
      const float shown = Overlap(moved, screen) / (moved.Size().x * moved.Size().y);
      hidden += shown * hiddenOf(footprint, offset);
    }
    const std::tuple score{hiddenOf(wanted, offset), hidden, glm::length(offset - centred)};
    if (score < bestScore) {
      best = offset;
      bestScore = score;
    }
  };
  for (float x = least.x;; x = std::min(x + kStep, most.x)) {
    for (float y = least.y;; y = std::min(y + kStep, most.y)) {
      tryOpening({x, y});
      if (y >= most.y) break;
    }
    if (x >= most.x) break;
  }
  MoveBy(best);
}

void DragAndMoveMap::MoveBy(Vec2 offset) {
  const Rect map = Object().WorldRect();
  Object().Translate(glm::min(glm::max(offset, Screen::Size() - map.max), -map.min));
}
