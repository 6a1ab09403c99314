#pragma once

#include "engine/core/math.h"

// The screen as the game sees it: design pixels from the bottom left, y up, whatever the window's real size. It is
// 1920 x 1080 at 16:9, and grows wider or taller for other shapes.
namespace Screen {

inline constexpr Vec2 kDesignSize{1920, 1080};

Vec2 Size();
float Aspect();
void SetAspect(float widthOverHeight);

}  // namespace Screen
