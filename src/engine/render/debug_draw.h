#pragma once

#include "engine/core/math.h"

class Painter;

// Guide shapes for developers. They are given in the world, and shown over it for the current frame only.
namespace DebugDraw {

void Line(Vec2 from, Vec2 to, Color color = Color::White());
void Circle(Vec2 center, float radius, Color color = Color::White());
void Box(Vec2 center, Vec2 size, Color color = Color::White());

// For the SceneDrawer.
void Paint(Painter& painter);

}  // namespace DebugDraw
