/*
 * Turns tagged UTF-8 text into letters with positions. ReadLetters decodes the characters and
 * gives each the style on top of a stack that the tags push and pop. Measure breaks the letters
 * into lines and stacks these at full size, and the constructor repeats it with more room at each
 * smaller scale until the block fits. Only then are the positions, so far relative to their lines,
 * turned into final ones inside the box.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <charconv>
#include <limits>

#include "engine/ui/glyphs.h"

namespace {

// Ems kept clear above the capitals and below the baseline, so that capitals look centred.
constexpr float kMargin = 0.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestSize = 1000;

// The first character and its length in bytes. A malformed byte reads as a question mark.
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
  const auto first = static_cast<unsigned char>(text[0]);
  // The leading one bits of the first byte give the length. For the bytes C3 A9 it is 2, the mask
  // leaves 3, and 3 << 6 | 0x29 gives E9.
  const auto length = static_cast<std::size_t>(std::countl_one(first));
  if (length == 0) return {first, 1};
  if (length == 1 || length > 4 || length > text.size()) return {U'?', 1};
  char32_t character = first & (0x7f >> length);
  for (const char next : text.substr(1, length - 1)) {
    // Only one byte is used up, so decoding resumes at the very next one.
    if ((next & 0xc0) != 0x80) return {U'?', 1};
    character = character << 6 | (next & 0x3f);
  }
  return {character, length};
}

std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  // The whole string has to be digits, so "48px" is no number.
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view digits) {
  const auto number = ParseNumber(digits, 16);
  if (!number || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
  // Six digits get a full alpha: ff8000 becomes ff8000ff.
  const unsigned rgba = digits.size() == 6 ? *number << 8 | 0xff : *number;
  const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Opens or closes a style. False when it is no tag of ours.
bool ApplyTag(std::string_view tag, std::vector<Letter>& styles) {
  if (tag == "/b" || tag == "/color" || tag == "/size") {
    // A closing tag ends the latest style, whatever its kind. The bottom one is never popped,
    // because each letter copies from the top of the stack.
    if (styles.size() > 1) styles.pop_back();
    return true;
  }
  Letter style = styles.back();
  if (tag == "b") {
    style.isBold = true;
  } else if (const auto color = tag.starts_with("color=#") ? ParseColor(tag.substr(7)) : std::nullopt) {
    style.color = color;
  } else if (const auto size = tag.starts_with("size=") ? ParseNumber(tag.substr(5), 10) : std::nullopt) {
    style.size = std::min(static_cast<float>(*size), kLargestSize);
  } else {
    return false;
  }
  styles.push_back(style);
  return true;
}

struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
  float width = 0;
  // Down from the top of the block.
  float baseline = 0;
};

// The lines at full size.
struct Block {
  std::vector<Line> lines;
  Vec2 size{};
};

// Sets each letter's x within its line. A word is never split.
std::vector<Line> BreakLines(std::vector<Letter>& letters, const platform::Font& font, float limit) {
  std::vector<Line> lines;
  for (std::size_t next = 0; next < letters.size();) {
    Line line{next, next};
    std::optional<Line> atLastSpace;
    for (float pen = 0; line.end < letters.size();) {
      Letter& letter = letters[line.end++];
      // The line break belongs to the line it ends, so an empty line still holds one letter. A
      // break at the very end of the text adds no further line.
      if (letter.character == '\n') break;
      if (line.end - 1 > line.first) {
        pen += font.Kerning(letters[line.end - 2].character, letter.character) * letter.size;
      }
      letter.position.x = pen;
      pen += font.Advance(letter.character) * letter.size;
      if (letter.character == ' ') {
        // The saved line includes this space but not its width. Leading spaces are no place to
        // break, which would leave a line with nothing on it.
        if (line.width > 0) atLastSpace = line;
      } else if (pen > limit && atLastSpace) {
        // The letters after the space are read again for the next line, which sets their x afresh.
        // With no space to go back to, a long word runs past the limit.
        line = *atLastSpace;
        break;
      } else {
        line.width = pen;
      }
    }
    lines.push_back(line);
    next = line.end;
  }
  return lines;
}

Block Measure(std::vector<Letter>& letters, const TextLayout::Request& request, float width) {
  const platform::Font& font = Glyphs::FontOf(request.font);
  const float outlines = 2 * request.outline * request.size;
  Block block{BreakLines(letters, font, request.wrap ? width - outlines : std::numeric_limits<float>::infinity())};
  float baseline = 0;
  for (Line& line : block.lines) {
    float size = 0;
    for (std::size_t i = line.first; i < line.end; ++i) size = std::max(size, letters[i].size);
    // The tallest letter sets the line's height: at size 40 and a spacing of 1.15, a later line
    // lies 46 below the one before.
    baseline += size * (line.first == 0 ? kMargin + font.CapHeight() : request.lineSpacing);
    line.baseline = baseline;
    block.size = {std::max(block.size.x, line.width + outlines), baseline + size * kMargin};
  }
  return block;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, float size) {
  std::vector<Letter> letters;
  std::vector<Letter> styles{{.size = size}};
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
    // When the tag is unknown, the '<' goes on as an ordinary letter and reading continues right
    // after it.
    if (close != text.npos && ApplyTag(text.substr(at + 1, close - at - 1), styles)) {
      at = close + 1;
      continue;
    }
    Letter& letter = letters.emplace_back(styles.back());
    std::tie(letter.character, letter.length) = Decode(text.substr(at));
    letter.start = at;
    at += letter.length;
  }
  return letters;
}

TextLayout::TextLayout(const Request& request) : letters(ReadLetters(request.text, request.size)) {
  Vec2 room = request.box.Size();
  for (const int axis : {0, 1}) {
    if (room[axis] <= 0) room[axis] = std::numeric_limits<float>::infinity();
  }
  Block block = Measure(letters, request, room.x);
  // Letters stay at full size and the room grows instead: 100 wide at a scale of 0.5 wraps at 200,
  // so shrinking can also save lines. Text that never fits stops after 57 steps, at about 0.098.
  while (request.shrink && scale > kSmallestScale && (block.size.x > room.x / scale || block.size.y > room.y / scale)) {
    scale *= kShrinkStep;
    block = Measure(letters, request, room.x / scale);
  }

  // Relies on the order of the enums: left, centre and right give 0, 0.5 and 1, while top gives 1
  // because y points up.
  const Vec2 share{static_cast<float>(request.align) / 2, 1 - static_cast<float>(request.verticalAlign) / 2};
  // Along an axis without size, a centred block 200 long runs from -100 to 100 about the box.
  bounds.min = request.box.min + (request.box.Size() - block.size * scale) * share;
  bounds.max = bounds.min + block.size * scale;
  const float outline = request.outline * request.size;
  for (const Line& line : block.lines) {
    const float indent = outline + (block.size.x - 2 * outline - line.width) * share.x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      Vec2& position = letters[i].position;
      position = Vec2{bounds.min.x, bounds.max.y} + Vec2{indent + position.x, -line.baseline} * scale;
    }
  }
}
