/*
 * Bakes small drawings from a temporary content folder and checks the index and pictures that come
 * out. The folder tests write their sources, call Bake and then look at its complaints or at the
 * output. The picture test needs no folder: it encodes an image in memory and lets SDL_image
 * decode it.
 */
#include <SDL_image.h>

#include "bake/image.h"
#include "bake_fixture.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::IsEmpty;
using BakedArt = BakeFixture;

std::string Svg(std::string_view attributes, std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 80" {}>{}</svg>)", attributes, body);
}

constexpr std::string_view kBlock = R"(<rect x="20" y="10" width="40" height="30" fill="red"/>)";

TEST_F(BakedArt, SpriteIsTrimmedUnlessItHasBorders) {
  WriteFile(content / "art/ui/plain.svg", Svg(R"(data-scale="2" data-density="0.5")", kBlock));
  WriteFile(content / "art/ui/sliced.svg", Svg(R"(data-border="1 2 3 4")", kBlock));
  ASSERT_THAT(Bake(), IsEmpty());

  const json sprites = Index("art")["sprites"];
  EXPECT_EQ(sprites["ui/plain"]["size"], json({200, 160}));
  EXPECT_EQ(sprites["ui/plain"]["pivot"], json({100, 80}));
  // The block spans 20 to 60 by 10 to 40, which scale 2 turns into 40 to 120 by 20 to 80. The trim
  // adds 2 units on each side, one texel at density 0.5, so the texture is 84 * 0.5 = 42 texels
  // wide.
  EXPECT_EQ(sprites["ui/plain"]["trim"], json({38, 18, 84, 64}));
  SDL_Surface* plain = IMG_Load((output / "art/ui/plain.qoi").c_str());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->w, 42);
  SDL_FreeSurface(plain);
  // With borders the whole 100 by 80 picture stays, empty margins included.
  EXPECT_EQ(sprites["ui/sliced"]["trim"], json({0, 0, 100, 80}));
  EXPECT_EQ(sprites["ui/sliced"]["border"], json({1, 2, 3, 4}));
}

TEST_F(BakedArt, RigPartsAreBakedAloneAndPlacedFromTheFeet) {
  WriteFile(content / "art/zombies/common.svg", Svg(R"(data-pivot="50 80")", R"(
    <defs><linearGradient id="head"/></defs>
    <rect id="torso" data-pivot="50 70" x="40" y="40" width="20" height="30"/>
    <rect id="head" data-pivot="45 40" data-parent="torso" data-hidden="true" x="30" y="20" width="30" height="20"/>)"));
  ASSERT_THAT(Bake(), IsEmpty());

  const json index = Index("art");
  // Counted from the drawing's pivot, not the torso's: x is 45 - 50 = -5, and y is 80 - 40 = 40
  // upwards. The gradient with the same id does not become a part.
  EXPECT_EQ(index["rigs"]["zombies/common"]["parts"][1],
            json({{"name", "head"}, {"parent", "torso"}, {"position", {-5, 40}}, {"hidden", true}}));
  // The 30 by 20 head gains one unit on each side. Its pivot counts from the trimmed top left
  // corner: 45 - 30 + 1 and 40 - 20 + 1.
  EXPECT_EQ(index["sprites"]["zombies/common/head"]["size"], json({32, 22}));
  EXPECT_EQ(index["sprites"]["zombies/common/head"]["pivot"], json({16, 21}));
}

TEST_F(BakedArt, OutputFollowsEditsAndDeletions) {
  WriteFile(content / "art/kept/a.svg", Svg("", kBlock));
  WriteFile(content / "art/edited/a.svg", Svg("", kBlock));
  WriteFile(content / "art/deleted/a.svg", Svg("", kBlock));
  ASSERT_THAT(Bake(), IsEmpty());
  // Set an hour back, so that a rewrite by the second bake shows even where file times are coarse.
  const auto written = fs::last_write_time(output / "art/kept/a.qoi") - std::chrono::hours(1);
  fs::last_write_time(output / "art/kept/a.qoi", written);
  const std::string before = ReadFile(output / "art/edited/a.qoi");

  WriteFile(content / "art/edited/a.svg", Svg("", R"(<circle r="30"/>)"));
  fs::remove_all(content / "art/deleted");
  ASSERT_THAT(Bake(), IsEmpty());
  EXPECT_EQ(fs::last_write_time(output / "art/kept/a.qoi"), written);
  EXPECT_NE(ReadFile(output / "art/edited/a.qoi"), before);
  EXPECT_FALSE(fs::exists(output / "art/deleted/a.qoi"));
}

TEST_F(BakedArt, BrokenDrawingIsRefusedByName) {
  ExpectRefused("art/ui/a.svg", Svg("", "<g>"), "line 1");
  ExpectRefused("art/ui/a.svg", Svg("", ""), "draws nothing");
  ExpectRefused("art/ui/a.svg", Svg(R"(data-pivot="3")", kBlock), "data-pivot");
  ExpectRefused("art/ui/a.svg", Svg("", R"(<g id="a" data-pivot="0 0" data-parent="b"/>)"), "not a part");
  ExpectRefused("art/ui/a.svg", Svg("", R"(<g id="a" data-pivot="0 0" data-parent="a"/>)"), "circle");
}

TEST(BakedPicture, DecodesToTheSameTexels) {
  // Runs, repeats, small and large steps, and changes of alpha.
  Image image(128, 8);
  // Texel 200 uses step 0x010101 and becomes 0x80c8c8c8; texel 203, a multiple of 7, copies it.
  // The step changes every 16 texels, and large products wrap around 32 bits, which changes alpha
  // too.
  for (uint32_t i = 200; i < image.texels.size(); ++i) {
    const uint32_t steps[] = {0x010101, 0x0a0c09, 0x5b1177, 0x9e3779b9};
    image.texels[i] = i % 7 == 0 ? image.texels[i - 3] : 0x80000000 + i * steps[i / 16 % 4];
  }
  const std::string file = image.EncodeQoi();
  // SDL reads the string's own memory, so file must outlive the load. The final 1 closes the
  // stream.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  ASSERT_NE(loaded, nullptr);
  Image decoded(loaded->w, loaded->h);
  SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                    SDL_PIXELFORMAT_ARGB8888, decoded.texels.data(), loaded->w * 4);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(decoded.texels, image.texels);
}

}  // namespace
}  // namespace bake
