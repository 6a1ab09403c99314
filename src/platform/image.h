#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, in rows from the top.
struct Image {
  Image() = default;
  explicit Image(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  // A PNG, JPEG or QOI file. Throws std::runtime_error naming it.
  static Image Load(const std::filesystem::path& file);
  // From bytes that may be anything. Empty unless they are a PNG or JPEG picture of a sensible size.
  static std::optional<Image> Decode(std::string_view bytes);

  // Throws std::runtime_error naming the file.
  void SavePng(const std::filesystem::path& file) const;

  // Multiplies colour by alpha, which is how textures hold it.
  void Premultiply();

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  bool operator==(const Image&) const = default;

  glm::ivec2 size{0, 0};
  std::vector<Pixel> pixels;
};

}  // namespace platform
