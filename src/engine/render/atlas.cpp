#include "engine/render/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <array>

#include "engine/content/content_files.h"

namespace {

// 24 MiB, which holds all that a level shows.
constexpr glm::ivec2 kSheetSize{2640, 2400};
// Clearing that much fresh memory would hold up the first frame, so the first scene makes do with less.
constexpr glm::ivec2 kFirstSheetSize{1024, 1024};
constexpr std::size_t kMostTexelsOnSheet = 700 * 700;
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

  std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
    stbrp_rect cell{.w = size.x, .h = size.y};
    return stbrp_pack_rects(&context, &cell, 1) ? std::optional(glm::ivec2(cell.x, cell.y)) : std::nullopt;
  }

  stbrp_context context;
  std::array<stbrp_node, kSheetSize.x> nodes;
};

Atlas::Atlas(platform::Graphics& graphics) : graphics(graphics) { StartSheet(kFirstSheetSize); }

Atlas::~Atlas() = default;

void Atlas::Clear() {
  if (!loaded.empty()) StartSheet(kSheetSize);
}

void Atlas::StartSheet(glm::ivec2 size) {
  loaded.clear();
  if (!sheet || sheet->Size() != size) sheet = graphics.CreateTexture(size);
  packer = std::make_unique<Packer>(size);
  hasOverflowed = false;
  white = *PutOnSheet(platform::Image({1, 1}, {255, 255, 255, 255}));
}

const Atlas::Place& Atlas::PlaceOf(const std::shared_ptr<const Bitmap>& bitmap) {
  if (!bitmap) return white;
  auto found = loaded.find(bitmap.get());
  if (found == loaded.end()) found = loaded.emplace(bitmap.get(), Load(bitmap)).first;
  return found->second.place;
}

Atlas::Loaded Atlas::Load(const std::shared_ptr<const Bitmap>& bitmap) {
  platform::Image read;
  if (!bitmap->file.empty()) read = platform::Image::Load(Content::BakedPath(bitmap->file));
  const platform::Image& image = bitmap->file.empty() ? bitmap->image : read;

  if (image.pixels.size() <= kMostTexelsOnSheet && image.size.x + 2 * kMargin <= kSheetSize.x &&
      image.size.y + 2 * kMargin <= kSheetSize.y) {
    if (const auto place = PutOnSheet(image)) return {bitmap, nullptr, *place};
    hasOverflowed = true;
  }
  auto texture = graphics.CreateTexture(image.size);
  graphics.UpdateTexture(*texture, {0, 0}, image);
  const Place whole{texture.get(), {{0, 0}, {1, 1}}};
  return {bitmap, std::move(texture), whole};
}

std::optional<Atlas::Place> Atlas::PutOnSheet(const platform::Image& image) {
  const auto cell = packer->Reserve(image.size + 2 * kMargin);
  if (!cell) return std::nullopt;
  graphics.UpdateTexture(*sheet, *cell, WithMargin(image));
  const Vec2 corner = *cell + kMargin;
  return Place{sheet.get(), {corner / Vec2(sheet->Size()), (corner + Vec2(image.size)) / Vec2(sheet->Size())}};
}
