/*
 * Supplies character bitmaps, rasterised on first request and kept in a cache until the scene load
 * count changes. A request is first rounded to one of a few sizes and a whole-pixel outline, so
 * that near-equal requests share a bitmap. Boxes are stored in ems, which lets a caller scale them
 * to whatever size it shows.
 */
#include "engine/ui/glyphs.h"

#include <array>
#include <map>
#include <tuple>

#include "engine/content/content_files.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace {

// Each character is drawn at the next of these, so that it is never blown up nor shrunk much.
constexpr std::array kSizes{24, 32, 40, 52, 68, 88, 116, 152, 200};

// Those of one scene, by typeface, character, size and outline.
struct Drawn {
  int sceneLoad = 0;
  std::map<std::tuple<Typeface, char32_t, int, int>, Glyph> glyphs;
};
PerRun<Drawn> cache;

Glyph ToGlyph(platform::GlyphImage drawn, float em) {
  if (drawn.image.pixels.empty()) return {};
  const Vec2 extent = drawn.image.size;
  // The offset runs y down to the image's top edge, so the bottom lies a full height lower: offset
  // -30 and height 30 give a bottom of 0, on the baseline.
  const Vec2 bottomLeft{drawn.offset.x, -drawn.offset.y - extent.y};
  return {std::make_shared<const Bitmap>(Bitmap{.image = std::move(drawn.image)}),
          {bottomLeft / em, (bottomLeft + extent) / em}};
}

}  // namespace

const platform::Font& Glyphs::FontOf(Typeface face) {
  static const platform::Font text(Content::BakedPath("fonts/text.otf"));
  static const platform::Font banner(Content::BakedPath("fonts/banner.otf"));
  return face == Typeface::Banner ? banner : text;
}

const Glyph& Glyphs::Get(Typeface face, char32_t character, float size, float outline) {
  // Rounds up to the next size, so 45 is drawn at 52. The search stops before the last entry,
  // which makes 300 fall back to 200 instead of reading past the end.
  const int drawnSize = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, size);
  // An outline above zero gets at least one pixel: 0.05 ems at 52 is 2.6, drawn as 3.
  const int drawnOutline = outline > 0 ? std::clamp(RoundToInt(outline * drawnSize), 1, drawnSize) : 0;
  // This comes before the lookup, because replacing the cache ends the life of every Glyph
  // reference handed out earlier.
  if (cache->sceneLoad != Scenes::LoadCount()) *cache = {Scenes::LoadCount()};
  const auto [entry, isNew] = cache->glyphs.try_emplace({face, character, drawnSize, drawnOutline});
  if (isNew) entry->second = ToGlyph(FontOf(face).Rasterise(character, drawnSize, drawnOutline), drawnSize);
  return entry->second;
}
