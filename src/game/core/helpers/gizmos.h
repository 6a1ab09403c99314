#pragma once

#include <vector>

#include "engine/core/math.h"

class Painter;

// Wire shapes for a developer's renderer to draw. Points are in the painter's space.
namespace KT_GizmosHelper {

void DrawLines(Painter& painter, const std::vector<Vec2>& points, Color color);
// In red.
void DrawBox(Painter& painter, Vec2 origin, Vec2 offset, Vec2 size, float rotation);
// The arc of KT_MoveHelper::GetCurvePath, in green.
void DrawCurvePath(Painter& painter, Vec2 from, Vec2 to);

}  // namespace KT_GizmosHelper
