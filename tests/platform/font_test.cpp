/*
 * Checks glyph placement, outline growth and kerning on the baked text font.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace platform {
namespace {

TEST(Font, GlyphsSitOnTheBaselineAndOutlinesGrowEvenlyAroundThem) {
  const Font font(BakedDirectory() / "fonts/text.otf");
  const GlyphImage capital = font.Rasterise('H', 100);
  // The offset counts downwards from the baseline, so top plus height is the bottom edge, here 0
  // to 2 pixels below it.
  EXPECT_NEAR(capital.offset.y + capital.image.size.y, 1, 1);
  EXPECT_NEAR(-capital.offset.y, font.CapHeight() * 100, 2);

  for (const char32_t character : {U'H', U'j', U'Ấ'}) {
    const GlyphImage body = font.Rasterise(character, 100);
    const GlyphImage grown = font.Rasterise(character, 100, 4);
    // An outline of 4 adds 4 pixels on either side, hence 8 to both width and height.
    EXPECT_EQ(grown.offset, body.offset - 4);
    EXPECT_EQ(grown.image.size, body.image.size + 8);
  }
  EXPECT_EQ(font.Rasterise('I', 100, 2).image.At(10, 30).a, 255) << "an outline is solid, not hollow";
  EXPECT_TRUE(font.Rasterise(' ', 100, 4).image.pixels.empty());
  EXPECT_LT(font.Kerning('A', 'V'), 0);
}

}  // namespace
}  // namespace platform
