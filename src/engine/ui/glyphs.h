#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "platform/font.h"

// One drawn character.
struct Glyph {
  // Null for a space.
  std::shared_ptr<const Bitmap> bitmap;
  // In ems from the pen on the baseline, y up.
  Rect box;
};

// The fonts, and their characters drawn on demand.
namespace Glyphs {

const platform::Font& FontOf(Typeface face);

// For showing at `size` design pixels to the em, grown on every side by `outline` ems.
const Glyph& Get(Typeface face, char32_t character, float size, float outline);

}  // namespace Glyphs
