#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

// Lets a finger drag the map, as far as keeps its edges off the screen.
class DragAndMoveMap : public Component, public DragHandler {
 public:
  void OnDrag(const PointerEvent& event) override { MoveBy(event.delta); }
  // Brings something on the map into full view, as near to the middle of the screen as it can while the buttons that
  // float over the map hide as little as they can of its places and their name plates.
  void CenterOn(const SceneObject& place);

 private:
  void MoveBy(Vec2 offset);
};
