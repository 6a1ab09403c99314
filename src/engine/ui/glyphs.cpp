#include "engine/ui/glyphs.h"

#include <array>
#include <map>
#include <tuple>

#include "engine/content/content_files.h"
#include "engine/core/per_run.h"

namespace {

constexpr glm::ivec2 kPageSize{2048, 1024};
// Each character is drawn at the next of these, so that it is never blown up nor shrunk much.
constexpr std::array kSizes{24, 32, 40, 52, 68, 88, 116, 152, 200};

class Atlas {
 public:
  const Glyph& Get(Typeface face, char32_t character, int size, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({face, character, size, outline});
    if (isNew) entry->second = Add(Glyphs::FontOf(face).Rasterise(character, size, outline), size);
    return entry->second;
  }

 private:
  Glyph Add(const platform::GlyphImage& drawn, int size) {
    const glm::ivec2 extent = drawn.image.size;
    if (drawn.image.pixels.empty()) return {};
    const glm::ivec2 place = Reserve(extent);
    const Rect texels{place, place + extent};
    page->patches.push_back({place, drawn.image});
    const Vec2 bottomLeft{drawn.offset.x, -drawn.offset.y - extent.y};
    const float em = static_cast<float>(size);
    return {page, texels, {bottomLeft / em, (bottomLeft + Vec2(extent)) / em}};
  }

  // Fills the page shelf by shelf, and starts another when it is full.
  glm::ivec2 Reserve(glm::ivec2 extent) {
    if (pen.x + extent.x > kPageSize.x) pen = {0, shelfEnd};
    if (!page || pen.y + extent.y > kPageSize.y) {
      page = std::make_shared<TexturePage>();
      page->size = Vec2(kPageSize);
      pen = {0, 0};
      shelfEnd = 0;
    }
    shelfEnd = std::max(shelfEnd, pen.y + extent.y);
    return std::exchange(pen, pen + glm::ivec2(extent.x, 0));
  }

  std::map<std::tuple<Typeface, char32_t, int, int>, Glyph> glyphs;
  std::shared_ptr<TexturePage> page;
  glm::ivec2 pen{0, 0};
  int shelfEnd = 0;
};

PerRun<Atlas> atlas;

}  // namespace

const platform::Font& Glyphs::FontOf(Typeface face) {
  static const platform::Font text(Content::BakedPath("fonts/text.otf"));
  static const platform::Font banner(Content::BakedPath("fonts/banner.otf"));
  return face == Typeface::Banner ? banner : text;
}

const Glyph& Glyphs::Get(Typeface face, char32_t character, float size, float outline) {
  const int drawnSize = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, size);
  const int drawnOutline = outline > 0 ? std::clamp(RoundToInt(outline * drawnSize), 1, drawnSize) : 0;
  return atlas->Get(face, character, drawnSize, drawnOutline);
}
