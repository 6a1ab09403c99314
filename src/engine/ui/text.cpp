/*
 * Draws a label from a layout that is kept until something it depends on changes. Draw, Bounds and
 * FittedSize go through LaidOut, which gathers the current fields into a request and compares it
 * with the cached one. The layout is in design pixels, so drawing and measuring scale it on the
 * way out. PlainText and CharacterCount need no placing and read the tagged text directly.
 */
#include "engine/ui/text.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/ui/glyphs.h"
#include "engine/ui/text_layout.h"

namespace {

// In ems.
constexpr float kUsualOutline = 0.085f;
constexpr float kBoldening = 0.025f;

void DrawGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float size, Color color, Blend blend) {
  if (!glyph.bitmap) return;
  // The glyph's box is in ems and the pen in design pixels; `size` brings the first to the second
  // before both are scaled for the painter.
  const Vec2 min = (pen + glyph.box.min * size) * painter.pixel;
  const Vec2 max = (pen + glyph.box.max * size) * painter.pixel;
  const std::array<Painter::Vertex, 4> corners{
      {{min, {0, 0}, color}, {{max.x, min.y}, {1, 0}, color}, {max, {1, 1}, color}, {{min.x, max.y}, {0, 1}, color}}};
  painter.DrawQuad(glyph.bitmap, corners, blend);
}

}  // namespace

struct Text::Cache {
  TextLayout::Request request;
  TextLayout layout;
};

void Text::Describe(Fields& fields) {
  fields.Optional("text", text);
  fields.Optional("font", font);
  fields.Optional("size", size);
  fields.Optional("align", align);
  fields.Optional("verticalAlign", verticalAlign);
  fields.Optional("outline", outline);
  fields.Optional("outlineColor", outlineColor);
  fields.Optional("wrap", wrap);
  fields.Optional("shrink", shrink);
  fields.Optional("lineSpacing", lineSpacing);
  fields.Optional("visibleCharacters", visibleCharacters);
  Graphic::Describe(fields);
}

const TextLayout& Text::LaidOut() const {
  const Rect box = Object().LocalRect();
  const float pixel = Pixel();
  // An outline in design pixels becomes ems here: 4 at a size of 40 is 0.1. The box is divided by
  // Pixel() to match the layout's units.
  const TextLayout::Request request{.text = text,
                                    .font = font,
                                    .size = size,
                                    .outline = outline ? Fraction(*outline, size) : kUsualOutline,
                                    .lineSpacing = lineSpacing,
                                    .align = align,
                                    .verticalAlign = verticalAlign,
                                    .wrap = wrap,
                                    .shrink = shrink,
                                    .box = {box.min / pixel, box.max / pixel}};
  // Comparing whole requests means that a changed field needs no notice. Colours set on the label
  // and `visibleCharacters` are not in the request, as they matter only in Draw. A rebuild
  // replaces the cache, so the reference returned should not be kept across one.
  if (!cache || cache->request != request) cache = std::make_shared<Cache>(Cache{request, TextLayout(request)});
  return cache->layout;
}

void Text::Draw(Painter& painter) const {
  // This also fills `cache`, which the outline pass reads directly.
  const TextLayout& layout = LaidOut();
  std::span<const Letter> letters = layout.letters;
  // Spaces and line breaks count towards the limit, tags do not.
  if (visibleCharacters >= 0) letters = letters.first(std::min<std::size_t>(visibleCharacters, letters.size()));

  const auto drawAll = [&](float growth, const auto& colorOf) {
    for (const Letter& letter : letters) {
      if (letter.character <= ' ') continue;
      // Letters keep their size from before shrinking, so 40 at a scale of 0.96 is drawn at 38.4.
      const float shownSize = letter.size * layout.scale;
      const Glyph& glyph = Glyphs::Get(font, letter.character, shownSize, growth + (letter.isBold ? kBoldening : 0));
      DrawGlyph(painter, glyph, letter.position, shownSize, colorOf(letter), blend);
    }
  };
  // Every outline goes down first, so that none cuts into its neighbour.
  if (cache->request.outline > 0) {
    // Multiplied by the label's alpha, so that the outline fades along with the letters.
    drawAll(cache->request.outline, [&](const Letter&) { return outlineColor.WithAlpha(outlineColor.a * color.a); });
  }
  drawAll(0, [&](const Letter& letter) {
    // A colour tag replaces the label's colour but still fades with its alpha.
    return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
  });
}

Rect Text::Bounds() const {
  const Rect& bounds = LaidOut().bounds;
  const float pixel = Pixel();
  return Object().WorldMatrix().Bounds({bounds.min * pixel, bounds.max * pixel});
}

std::string Text::PlainText() const {
  std::string plain;
  // Copies the original bytes of each letter, so a malformed byte stays as it was and does not
  // become a question mark.
  for (const Letter& letter : ReadLetters(text, size)) plain.append(text, letter.start, letter.length);
  return plain;
}

int Text::CharacterCount() const { return static_cast<int>(ReadLetters(text, size).size()); }

float Text::FittedSize() const { return size * LaidOut().scale; }
