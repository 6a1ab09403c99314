#pragma once

#include "bake/bakery.h"

namespace bake {

// Publishes every sound effect and piece of music, and the index of them all.
void BakeSounds(Bakery& bakery);

}  // namespace bake
