/*
 * Moves pictures between Image and SDL surfaces. Load() and Decode() both end in ToImage(), which
 * converts to RGBA32 if need be and copies the pixels, while SavePng() goes the other way through
 * ViewOf(), which copies nothing.
 */
#include "platform/image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "platform/surface.h"

namespace platform {
namespace {

constexpr int kMaxDecodedSide = 4096;

}  // namespace

// The surface borrows the image's pixels, so the image must outlive it. The const is cast away for
// SDL's sake: do not draw on the result.
Surface ViewOf(const Image& image) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.size.x, image.size.y,
                                                    32, image.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

Image ToImage(Surface surface) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw std::runtime_error(SDL_GetError());
  }
  Image image({surface->w, surface->h});
  // Copied row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(&image.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                surface->w * sizeof(Pixel));
  }
  return image;
}

Image Image::Load(const std::filesystem::path& file) {
  Surface surface(IMG_Load(file.c_str()));
  if (!surface) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), SDL_GetError()));
  return ToImage(std::move(surface));
}

std::optional<Image> Image::Decode(std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  // The loaders leave the source open, so it is closed by hand below whether or not they succeed.
  Surface surface(IMG_isPNG(source) ? IMG_LoadPNG_RW(source) : IMG_isJPG(source) ? IMG_LoadJPG_RW(source) : nullptr);
  SDL_RWclose(source);
  if (!surface || surface->w > kMaxDecodedSide || surface->h > kMaxDecodedSide) return std::nullopt;
  return ToImage(std::move(surface));
}

void Image::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(ViewOf(*this).get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), SDL_GetError()));
  }
}

void Image::Premultiply() {
  for (Pixel& pixel : pixels) {
    // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51, where plain
    // division would give 50. A second call would darken the picture again.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

}  // namespace platform
