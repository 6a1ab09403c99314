/*
 * Packs bitmaps into one big texture as they are first asked for, and remembers where each one
 * went. A lookup that misses reads the bitmap's size, asks the rectangle packer for a cell, and
 * copies the pixels there inside a margin; a bitmap that gets no cell receives a texture of its
 * own. The packer and the white spot go with the sheet's contents, so they are renewed together,
 * and the overflow flag is reset with them.
 */
#include "engine/render/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <array>

#include "engine/content/content_files.h"
#include "platform/qoi_reader.h"

namespace {

// 24 MiB, which holds all that a level shows.
constexpr glm::ivec2 kSheetSize{2640, 2400};
// Clearing that much fresh memory would hold up the first frame, so the first scene makes do with less.
constexpr glm::ivec2 kFirstSheetSize{1024, 1024};
// A bitmap of 1000 by 500 is over this and gets its own texture, while one of 700 by 700 may still
// go on the sheet.
constexpr int kMostTexelsOnSheet = 700 * 700;
constexpr int kRowsInBand = 64;
// Texels of a bitmap's own edge around it, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

platform::Image WithMargin(const platform::Image& image) {
  platform::Image grown(image.size + 2 * kMargin);
  for (int y = 0; y < grown.size.y; ++y) {
    const platform::Pixel* row = &image.At(0, std::clamp(y - kMargin, 0, image.size.y - 1));
    platform::Pixel* next = std::fill_n(&grown.At(0, y), kMargin, row[0]);
    std::fill_n(std::copy_n(row, image.size.x, next), kMargin, row[image.size.x - 1]);
  }
  return grown;
}

}  // namespace

struct Atlas::Packer {
  explicit Packer(glm::ivec2 size) { stbrp_init_target(&context, size.x, size.y, nodes.data(), nodes.size()); }

  stbrp_context context;
  // One node for each column of the widest sheet, so that stb_rect_pack need not round widths. The
  // context keeps pointers into this array, so a Packer must stay where it was made.
  std::array<stbrp_node, kSheetSize.x> nodes;
};

Atlas::Atlas(platform::Graphics& graphics) : graphics(graphics) { StartSheet(kFirstSheetSize); }

Atlas::~Atlas() = default;

void Atlas::Clear() {
  if (loaded.empty()) return;
  loaded.clear();
  graphics.ReleaseMemory();
  StartSheet(kSheetSize);
}

void Atlas::StartSheet(glm::ivec2 size) {
  if (!sheet || sheet->Size() != size) sheet = graphics.CreateTexture(size);
  packer = std::make_unique<Packer>(size);
  hasOverflowed = false;
  white = PutOnSheet(*Reserve({1, 1}), platform::Image({1, 1}, {255, 255, 255, 255}));
}

const Atlas::Place& Atlas::PlaceOf(const std::shared_ptr<const Bitmap>& bitmap) {
  if (!bitmap) return white;
  auto found = loaded.find(bitmap.get());
  // The map's elements stay put when it grows, so places handed out earlier remain good.
  if (found == loaded.end()) found = loaded.emplace(bitmap.get(), Load(bitmap)).first;
  return found->second.place;
}

Atlas::Loaded Atlas::Load(const std::shared_ptr<const Bitmap>& bitmap) {
  std::optional<platform::QoiReader> file;
  if (!bitmap->file.empty()) file.emplace(Content::BakedPath(bitmap->file));
  const glm::ivec2 size = file ? file->Size() : bitmap->image.size;

  if (const auto cell = Reserve(size)) {
    return {bitmap, nullptr, PutOnSheet(*cell, file ? file->Read(size.y) : bitmap->image)};
  }
  auto texture = graphics.CreateTexture(size);
  if (file) {
    for (int y = 0; y < size.y; y += kRowsInBand) graphics.UpdateTexture(*texture, {0, y}, file->Read(kRowsInBand));
  } else {
    graphics.UpdateTexture(*texture, {0, 0}, bitmap->image);
  }
  // Taken before the move below, which leaves the local pointer null.
  const Place whole{texture.get(), {{0, 0}, {1, 1}}};
  return {bitmap, std::move(texture), whole};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  const glm::ivec2 room = size + 2 * kMargin;
  if (size.x * size.y > kMostTexelsOnSheet || room.x > kSheetSize.x || room.y > kSheetSize.y) return std::nullopt;
  stbrp_rect cell{.w = room.x, .h = room.y};
  if (stbrp_pack_rects(&packer->context, &cell, 1)) return glm::ivec2(cell.x, cell.y);
  // Set only when the packer refuses, not for a bitmap too large for any sheet.
  hasOverflowed = true;
  return std::nullopt;
}

Atlas::Place Atlas::PutOnSheet(glm::ivec2 cell, const platform::Image& image) {
  graphics.UpdateTexture(*sheet, cell, WithMargin(image));
  const Vec2 corner = cell + kMargin;
  return {sheet.get(), {corner / Vec2(sheet->Size()), (corner + Vec2(image.size)) / Vec2(sheet->Size())}};
}
