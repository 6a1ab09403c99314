#pragma once

#include <optional>

#include "bake/audio.h"

namespace bake {

// Plays an ABC score on the General MIDI sound font, in stereo. Anything abc2midi dislikes is an error.
Audio RenderScore(const std::string& abc);

// The length in seconds of a score that has a "% loop: N beats" line.
std::optional<double> LoopSeconds(const std::string& abc);

}  // namespace bake
