#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

// One character of a label, with what its tags say.
struct Letter {
  char32_t character = 0;
  // Where its bytes lie in the text.
  std::size_t start = 0;
  std::size_t length = 0;
  float size = 0;
  std::optional<Color> color;
  bool isBold = false;
  // The pen on the baseline.
  Vec2 position{};
};

// Decodes UTF-8 and applies the tags. Anything that is not a known tag stays as text.
std::vector<Letter> ReadLetters(std::string_view text, float size);

// A text broken into lines and placed, in design pixels.
struct TextLayout {
  // All that the placing depends on.
  struct Request {
    std::string text;
    Typeface font = Typeface::Text;
    float size = 0;
    // In ems.
    float outline = 0;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrink = false;
    // No limit along an axis where it has no size.
    Rect box;

    bool operator==(const Request&) const = default;
  };

  explicit TextLayout(const Request& request);

  std::vector<Letter> letters;
  Rect bounds;
  // How far it was shrunk; the letters' sizes are from before.
  float scale = 1;
};
