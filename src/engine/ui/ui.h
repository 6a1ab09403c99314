#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

// Questions about the UI as a whole, and its share of the frame.
namespace Ui {

// Every element under a point of the Screen, frontmost first. An element is an object below a Canvas with a Graphic
// that blocks hits, a Selectable or a ScrollView.
std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint);
// The first of those.
Ref<SceneObject> TopHitAt(Vec2 screenPoint);

// Between the Screen and an object's world coordinates, whichever kind of canvas it is on, or none.
Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint);
Vec2 WorldToScreen(const SceneObject& object, Vec2 worldPoint);
Rect ScreenRect(const SceneObject& object);

// Runs every layout now. The frame does so anyway before it is drawn.
void LayOut();

// For the application's frame.
void DispatchInput();
void EndFrame();

}  // namespace Ui
