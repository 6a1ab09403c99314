/*
 * Decodes a QOI picture as a stream, in bands of rows from the top down. The constructor checks
 * the header, then Read() fills a band from the current pixel and calls DecodeNextRun() whenever
 * the run is used up. The pixel, the run and the table of seen pixels last between calls, so a run
 * may cross from one band into the next. A file that ends early throws from NextByte().
 */
#include "platform/qoi_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr uint32_t kSignature = 0x716f6966;
constexpr uint32_t kLongestSide = 16384;
constexpr int kDiff = 0x40, kLuma = 0x80, kRun = 0xc0, kRgb = 0xfe, kRgba = 0xff;

// The casts wrap around at 256, as the format expects: 255 + 1 gives 0.
Pixel Shifted(Pixel pixel, int r, int g, int b) {
  return {static_cast<uint8_t>(pixel.r + r), static_cast<uint8_t>(pixel.g + g), static_cast<uint8_t>(pixel.b + b),
          pixel.a};
}

}  // namespace

QoiReader::QoiReader(const std::filesystem::path& file) : file(file) {
  bytes.open(file, std::ios::in | std::ios::binary);
  std::array<uint32_t, 3> header{};
  // Numbers are stored with the highest byte first, four bytes to each.
  for (int i = 0; i < 12; ++i) header[i / 4] = header[i / 4] << 8 | NextByte();
  const auto [signature, width, height] = header;
  if (signature != kSignature || std::min(width, height) == 0 || std::max(width, height) > kLongestSide) Fail();
  size = {width, height};
  // The number of channels and the colour space change nothing.
  NextByte();
  NextByte();
}

void QoiReader::Fail() const { throw std::runtime_error(fmt::format("Cannot read the picture {}", file.string())); }

uint8_t QoiReader::NextByte() {
  const int byte = bytes.sbumpc();
  if (byte == EOF) Fail();
  return static_cast<uint8_t>(byte);
}

void QoiReader::DecodeNextRun() {
  const int code = NextByte();
  run = 1;
  // Tested from the top down, because 0xfe and 0xff would otherwise pass for runs.
  if (code >= kRgb) {
    // Braces evaluate from left to right, which keeps the bytes in file order.
    pixel = {NextByte(), NextByte(), NextByte(), code == kRgba ? NextByte() : pixel.a};
  } else if (code >= kRun) {
    // 0xc5 stands for 1 + 5 = 6 pixels.
    run += code - kRun;
  } else if (code >= kLuma) {
    const int green = code - kLuma - 32;
    const int others = NextByte();
    // Red and blue are stored relative to green's change: 0xa5 then 0x97 gives green +5, red 5 + 9
    // - 8 = +6 and blue 5 + 7 - 8 = +4.
    pixel = Shifted(pixel, green + (others >> 4) - 8, green, green + (others & 15) - 8);
  } else if (code >= kDiff) {
    pixel = Shifted(pixel, (code >> 4 & 3) - 2, (code >> 2 & 3) - 2, (code & 3) - 2);
  } else {
    pixel = seen[code];
  }
  // Later codes refer to pixels by this slot, so it must be updated after each code.
  seen[(pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % seen.size()] = pixel;
}

Image QoiReader::Read(int rows) {
  // The last band may be shorter than asked, and after the end a band has no rows.
  Image band({size.x, std::min(rows, size.y - rowsRead)});
  rowsRead += band.size.y;
  for (Pixel& each : band.pixels) {
    if (run == 0) DecodeNextRun();
    each = pixel;
    --run;
  }
  return band;
}

}  // namespace platform
