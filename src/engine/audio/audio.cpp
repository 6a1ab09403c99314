/*
 * Holds the run's sound output and the signal for started sounds, and passes a pause on when there
 * is an output.
 */
#include "engine/audio/audio.h"

#include "engine/core/per_run.h"
#include "platform/sound_output.h"

namespace Audio {
namespace {

struct State {
  platform::SoundOutput* output = nullptr;
  Signal<const Sound&> started;
};
PerRun<State> state;

}  // namespace

// An output that did not open is stored as null, so callers need just the one check for silence.
void SetOutput(platform::SoundOutput* output) { state->output = output && output->IsOpen() ? output : nullptr; }

platform::SoundOutput* Output() { return state->output; }

void SetPaused(bool paused) {
  if (Output()) Output()->SetSuspended(paused);
}

Signal<const Sound&>& Started() { return state->started; }

}  // namespace Audio
