#pragma once

#include "bake/bakery.h"

namespace bake {

// Publishes an atlas for each folder of art, the index of them all, and the window icon.
void BakeArt(Bakery& bakery);

}  // namespace bake
