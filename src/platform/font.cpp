/*
 * Measures glyphs and renders them to trimmed images with SDL_ttf, taking kerning from HarfBuzz.
 * Faces opens the font twice: one face stays at the measuring size, while Rasterise resizes the
 * other, so drawing never disturbs layout. Font's const methods still change this shared state,
 * filling the caches and setting size and outline, so calls on one Font must not overlap between
 * threads. For an outlined glyph, Rasterise renders twice and lays the plain glyph into the
 * stroke.
 */
#include "platform/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <hb.h>

#include <glm/common.hpp>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "platform/surface.h"

namespace platform {
namespace {

// Pixels to the em at which measures are taken: large enough that rounding to whole pixels does not show.
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// SDL_ttf counts these calls, so each font can hold its own Library and the last one to go shuts
// it down.
struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

Face OpenFace(const std::filesystem::path& file) {
  Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!face) throw std::runtime_error(fmt::format("Cannot read the font {}: {}", file.string(), SDL_GetError()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

// If the call fails, the zeros remain and the character takes no room.
Metrics Measure(const Face& face, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(face.get(), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

// SDL_ttf reads only the old kind of kerning table, which these fonts lack.
class Kerner {
 public:
  explicit Kerner(const std::filesystem::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    font.reset(hb_font_create(face));
    // The font holds a reference to the face, and the face to the blob, so both can be released
    // here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // The same units as the SDL_ttf measures, so dividing by kMeasuringSize gives ems here too.
    hb_font_set_scale(font.get(), kMeasuringSize, kMeasuringSize);
  }

  int Between(char32_t left, char32_t right) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const uint32_t pair[] = {left, right};
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);
    // Text is drawn glyph by glyph, so a ligature counts as no kerning.
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;
    // Kerning appears as a change in the first glyph's advance: 580 in the pair against 600 alone
    // gives -20, which Font::Kerning returns as -0.02.
    return hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
           hb_font_get_glyph_h_advance(font.get(), hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint);
  }

 private:
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, hb_font_destroy};
};

// The glyph's coverage as premultiplied white, with one clear pixel around it so that filtering keeps its edges soft.
GlyphImage Trimmed(const Image& rendered, glm::ivec2 pen) {
  // The box starts inside out, so the first covered pixel sets both corners. If there is none,
  // `last` stays at -1.
  glm::ivec2 first = rendered.size;
  glm::ivec2 last(-1);
  for (int y = 0; y < rendered.size.y; ++y) {
    for (int x = 0; x < rendered.size.x; ++x) {
      if (rendered.At(x, y).a == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};
  // The box is last - first + 1 and the clear border adds 2: columns 4 to 9 give a width of 8. The
  // offset steps back by 1 for the same border.
  GlyphImage glyph{Image(last - first + 3), first - 1 - pen};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const uint8_t coverage = rendered.At(x, y).a;
      glyph.image.At(x - first.x + 1, y - first.y + 1) = {coverage, coverage, coverage, coverage};
    }
  }
  return glyph;
}

// Lays one glyph over a larger one that contains it.
void Overlay(GlyphImage& outer, const GlyphImage& inner) {
  // Where the inner image's top left falls in the outer one: offsets (2, -10) and (0, -12) give
  // (2, 2).
  const glm::ivec2 shift = inner.offset - outer.offset;
  for (int y = std::max(0, -shift.y); y < std::min(inner.image.size.y, outer.image.size.y - shift.y); ++y) {
    for (int x = std::max(0, -shift.x); x < std::min(inner.image.size.x, outer.image.size.x - shift.x); ++x) {
      Pixel& pixel = outer.image.At(x + shift.x, y + shift.y);
      // The stronger coverage wins, which fills the hollow without the two adding up where they
      // overlap.
      if (inner.image.At(x, y).a > pixel.a) pixel = inner.image.At(x, y);
    }
  }
}

}  // namespace

struct Font::Faces {
  explicit Faces(const std::filesystem::path& file)
      : measuring(OpenFace(file)), drawing(OpenFace(file)), kerner(file) {}

  GlyphImage Render(char32_t character, int outline) {
    // The previous call may have left an outline set, which would distort these metrics.
    TTF_SetFontOutline(drawing.get(), 0);
    const Metrics metrics = Measure(drawing, character);
    // SDL_ttf moves the pen in by whatever overhangs to the left or above, and by the outline.
    const glm::ivec2 pen = glm::ivec2(std::max(0, -metrics.left), std::max(TTF_FontAscent(drawing.get()), metrics.top));
    TTF_SetFontOutline(drawing.get(), outline);
    Surface surface(TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255}));
    // With a left overhang of 3 and an outline of 2, the pen is at x = 5. A failed render counts
    // as a blank glyph.
    return surface ? Trimmed(ToImage(std::move(surface)), pen + outline) : GlyphImage{};
  }

  // Declared first, so that SDL_ttf starts before the faces open and quits after they close.
  Library library;
  Face measuring;
  Face drawing;
  Kerner kerner;
  std::unordered_map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
  // A new key enters the cache as 0 and is measured once; later calls only look it up.
  const auto [entry, isNew] = faces->advances.try_emplace(character);
  if (isNew) entry->second = static_cast<float>(Measure(faces->measuring, character).advance) / kMeasuringSize;
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const auto [entry, isNew] = faces->kernings.try_emplace({left, right});
  if (isNew) entry->second = static_cast<float>(faces->kerner.Between(left, right)) / kMeasuringSize;
  return entry->second;
}

float Font::CapHeight() const { return static_cast<float>(Measure(faces->measuring, 'H').top) / kMeasuringSize; }

GlyphImage Font::Rasterise(char32_t character, int size, int outline) const {
  TTF_SetFontSize(faces->drawing.get(), size);
  GlyphImage body = faces->Render(character, 0);
  // A blank glyph, such as a space, also stops here, having nothing to outline.
  if (outline <= 0 || body.image.pixels.empty()) return body;
  // The outline comes as a hollow stroke.
  GlyphImage grown = faces->Render(character, outline);
  Overlay(grown, body);
  return grown;
}

}  // namespace platform
