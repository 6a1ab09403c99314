#include "game/ui/map/drag_and_move_map.h"

#include "engine/render/screen.h"

void DragAndMoveMap::CenterOn(const SceneObject& place) { MoveBy(Screen::Size() / 2.f - place.Position()); }

void DragAndMoveMap::MoveBy(Vec2 offset) {
  const Rect map = Object().WorldRect();
  Object().Translate(glm::min(glm::max(offset, Screen::Size() - map.max), -map.min));
}
