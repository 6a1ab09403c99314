#pragma once

#include "engine/audio/sound.h"
#include "engine/core/signal.h"

namespace platform {
class SoundOutput;
}

// Where every AudioSource is heard. The game behaves the same with an output and without one.
namespace Audio {

// For the running application, which the output must outlive.
void SetOutput(platform::SoundOutput* output);
// Null while the game is silent.
platform::SoundOutput* Output();

// Holds everything that is playing, as while the window is minimised.
void SetPaused(bool paused);

// Raised whenever a source starts a sound, audible or not.
Signal<const Sound&>& Started();

}  // namespace Audio
