/*
 * Counts frames and adds up scaled steps as game time, while real time is worked out from the
 * frame count alone. Advance moves both.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace Time {
namespace {

// Well below a step of about 0.0167, so it absorbs rounding without ending a wait a frame early at
// normal scale.
constexpr double kTolerance = 1e-4;

struct State {
  long frame = 0;
  double now = 0;
  float delta = kStep;
  float scale = 1;
};
PerRun<State> state;

}  // namespace

float Delta() { return state->delta; }
double Now() { return state->now; }
double RealNow() { return static_cast<double>(state->frame) * kStep; }
long Frame() { return state->frame; }
float Scale() { return state->scale; }

void SetScale(float scale) {
  state->scale = std::max(scale, 0.f);
  if (state->scale == 0) state->delta = 0;
}

bool HasReached(double gameTime) { return Now() + kTolerance >= gameTime; }
bool HasReachedReal(double realTime) { return RealNow() + kTolerance >= realTime; }

void Advance() {
  ++state->frame;
  state->delta = kStep * state->scale;
  state->now += state->delta;
}

}  // namespace Time
