/*
 * Holds the design-pixel size of the screen for the current run, starting from the design size
 * until SetAspect fits it to another shape.
 */
#include "engine/render/screen.h"

#include "engine/core/per_run.h"

namespace Screen {
namespace {

struct State {
  Vec2 size = kDesignSize;
};
PerRun<State> state;

}  // namespace

Vec2 Size() { return state->size; }

float Aspect() { return Size().x / Size().y; }

void SetAspect(float widthOverHeight) {
  // One side keeps its design length and the other grows: 4:3 gives 1440 x 1440, raised to 1920 x
  // 1440.
  state->size =
      glm::max(kDesignSize, glm::round(Vec2{kDesignSize.y * widthOverHeight, kDesignSize.x / widthOverHeight}));
}

}  // namespace Screen
