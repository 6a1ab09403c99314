#pragma once

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/image.h"

namespace platform {

// Reads a baked picture a band at a time, so that a background need never be in memory twice. It throws
// std::runtime_error naming the file when that is missing or cut short.
class QoiReader {
 public:
  explicit QoiReader(const std::filesystem::path& file);

  glm::ivec2 Size() const { return size; }
  // The next rows from the top; fewer where the picture ends.
  Image Read(int rows);

 private:
  uint8_t NextByte();
  void DecodeNextRun();
  [[noreturn]] void Fail() const;

  std::filesystem::path file;
  std::filebuf bytes;
  glm::ivec2 size{0, 0};
  int rowsRead = 0;
  std::array<Pixel, 64> seen{};
  Pixel pixel{0, 0, 0, 255};
  // How many more times `pixel` comes.
  int run = 0;
};

}  // namespace platform
