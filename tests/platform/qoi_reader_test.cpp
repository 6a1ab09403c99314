/*
 * Compares the banded QOI reader with the whole-image loader and checks what it refuses.
 */
#include "platform/qoi_reader.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace platform {
namespace {

TEST(QoiReader, BandsMakeUpWhatSdlReadsWhole) {
  for (const char* name : {"art/brand/logo.qoi", "art/brand/splash.qoi"}) {
    const Image whole = Image::Load(BakedDirectory() / name);
    QoiReader reader(BakedDirectory() / name);
    ASSERT_EQ(reader.Size(), whole.size);
    std::vector<Pixel> pixels;
    // The reader keeps its own position; top only counts the calls. Where the height is no
    // multiple of 100, the last band must come out shorter or the totals would differ.
    for (int top = 0; top < whole.size.y; top += 100) {
      const Image band = reader.Read(100);
      pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
    }
    EXPECT_TRUE(pixels == whole.pixels) << name;
  }
}

TEST(QoiReader, RefusesAFileThatIsMissingForeignOrCutShort) {
  const TemporaryDirectory folder;
  const auto file = folder.Path() / "picture.qoi";
  EXPECT_THROW(QoiReader{file}, std::runtime_error);
  EXPECT_THROW(QoiReader{BakedDirectory() / "icon.png"}, std::runtime_error);

  std::filesystem::copy_file(BakedDirectory() / "art/brand/logo.qoi", file);
  // The header survives the cut, so opening and Size still work and the error comes from reading
  // the pixels.
  std::filesystem::resize_file(file, 1000);
  QoiReader reader(file);
  EXPECT_THROW(reader.Read(reader.Size().y), std::runtime_error);
}

}  // namespace
}  // namespace platform
