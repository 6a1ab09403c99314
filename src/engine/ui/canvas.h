#pragma once

#include "engine/scene/scene_object.h"

// The root of a piece of UI. It sorts as one item, and what lies below it is drawn and touched in tree order, a unit to
// a design pixel. A canvas within a canvas sorts on its own.
class Canvas : public Component {
 public:
  void Describe(Fields& fields) override;

  // A point of the Screen in the coordinates that Position and WorldRect use below this canvas, and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  int sortingOrder = 0;
  SortingLayer sortingLayer = SortingLayer::Named("UI");
  // A screen canvas covers the Screen whatever its parent, and its world coordinates are the Screen's. One in world
  // space keeps its own size and place and is seen through the camera; scale it by 1 / kPixelsPerUnit.
  bool isWorldSpace = false;

 private:
  void OnCreate() override { CoverScreen(); }
  void Update() override { CoverScreen(); }
  void CoverScreen();
};
