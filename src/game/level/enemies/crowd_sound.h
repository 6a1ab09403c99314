#pragma once

#include <vector>

#include "game/core/sound/sound_manager.h"

// One of a few variants of a sound that a whole crowd may make at once.
using CrowdSound = std::vector<AudioClipExtend>;

// Skipped while the same sound is still being heard, so that fifty zombies are no louder than a few.
void PlayCrowdSound(const CrowdSound& variants);
