#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A picture of premultiplied 0xAARRGGBB texels, top row first, as cairo draws them.
struct Image {
  Image() = default;
  Image(int w, int h, uint32_t fill = 0) : width(w), height(h), texels(static_cast<size_t>(w * h), fill) {}

  uint32_t& At(int x, int y) { return texels[static_cast<size_t>(y * width + x)]; }
  uint32_t At(int x, int y) const { return texels[static_cast<size_t>(y * width + x)]; }

  // What is drawn, plus a clear texel all round where there is room, which keeps a turned sprite's
  // edge smooth. Empty if nothing is drawn.
  TexelRect Coverage() const;
  Image Crop(const TexelRect& rect) const;

  std::string EncodeQoi() const;

  int width = 0, height = 0;
  std::vector<uint32_t> texels;
};

}  // namespace bake
