#pragma once

#include "bake/bakery.h"

namespace bake {

// Publishes a picture for each sprite, the index of them all, and the window icon.
void BakeArt(Bakery& bakery);

}  // namespace bake
