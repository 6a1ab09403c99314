#pragma once

// Between SDL's surfaces and Image, for the platform layer's own use.

#include <SDL.h>

#include <memory>

#include "platform/image.h"

namespace platform {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A surface over the image's own pixels, only to be read.
Surface ViewOf(const Image& image);

Image ToImage(Surface surface);

}  // namespace platform
