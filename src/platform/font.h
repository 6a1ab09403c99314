#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/image.h"

namespace platform {

struct GlyphImage {
  Image image;              // Premultiplied white, trimmed. Empty for a space.
  glm::ivec2 offset{0, 0};  // Of its top left from the pen on the baseline, y down.
};

// One typeface. Its measures are in ems and unhinted, so text is laid out the same at every size and with no window.
class Font {
 public:
  // Throws std::runtime_error naming the file.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  float Advance(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;
  float CapHeight() const;

  // The glyph at `size` pixels to the em, grown on every side by `outline` pixels.
  GlyphImage Rasterise(char32_t character, int size, int outline = 0) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
};

}  // namespace platform
