/*
 * Finds the drawn part of a picture, cuts pieces out, and encodes to QOI. The encoder walks the
 * texels once, keeping the last colour, a run length and a table of 64 seen colours, and writes
 * each texel in the first form that fits. A decoder rebuilds the same state from the bytes, so the
 * starting values and the order of updates are fixed by the format.
 */
#include "bake/image.h"

#include <algorithm>
#include <array>

namespace bake {

TexelRect Image::Coverage() const {
  // The bounds start inside out, so the first drawn texel sets them all, and a right of -1 means
  // nothing was drawn.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // right and bottom are inclusive, so 2 covers the end and the clear texel: in a width of 10,
  // columns 3 to 5 give left 2 and width 5.
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Image Image::Crop(const TexelRect& rect) const {
  Image cropped(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) cropped.At(x, y) = At(rect.x + x, rect.y + y);
  }
  return cropped;
}

std::string Image::EncodeQoi() const {
  constexpr int kIndex = 0x00, kDiff = 0x40, kLuma = 0x80, kRun = 0xc0, kRgb = 0xfe, kRgba = 0xff, kLongestRun = 62;
  using Color = std::array<int, 4>;

  std::string bytes = "qoif";
  const auto put = [&](auto... values) { (bytes.push_back(static_cast<char>(values)), ...); };
  const auto fits = [](int value, int range) { return value >= -range && value < range; };
  for (int side : {width, height}) put(side >> 24, side >> 16, side >> 8, side);
  put(4, 0);

  std::array<Color, 64> seen{};
  Color last{0, 0, 0, 255};
  int run = 0;
  const auto endRun = [&] {
    if (run > 0) put(kRun | (run - 1));
    run = 0;
  };
  for (const uint32_t texel : texels) {
    const auto channel = [texel](int shift) { return static_cast<int>(texel >> shift & 0xff); };
    const int r = channel(16), g = channel(8), b = channel(0), a = channel(24);
    const Color color{r, g, b, a};
    if (color == last) {
      // A run stops at 62, as 63 and 64 would produce the bytes of kRgb and kRgba.
      if (++run == kLongestRun) endRun();
      continue;
    }
    endRun();
    const int slot = (r * 3 + g * 5 + b * 7 + a * 11) % 64;
    const int dr = r - last[0], dg = g - last[1], db = b - last[2];
    if (seen[static_cast<size_t>(slot)] == color) {
      put(kIndex | slot);
    } else if (a != last[3]) {
      put(kRgba, r, g, b, a);
    } else if (fits(dr, 2) && fits(dg, 2) && fits(db, 2)) {
      put(kDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
    } else if (fits(dg, 32) && fits(dr - dg, 8) && fits(db - dg, 8)) {
      // Red and blue are stored relative to green's change: differences of 10, 12 and 9 give -2
      // and -3, hence the bytes 0xac and 0x65.
      put(kLuma | (dg + 32), (dr - dg + 8) << 4 | (db - dg + 8));
    } else {
      put(kRgb, r, g, b);
    }
    seen[static_cast<size_t>(slot)] = last = color;
  }
  endRun();
  put(0, 0, 0, 0, 0, 0, 0, 1);
  return bytes;
}

}  // namespace bake
