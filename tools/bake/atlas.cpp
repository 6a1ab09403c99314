/*
 * Packs pictures onto pages, each with a small white block. PackAtlas gives each picture a padded
 * cell whose id is its index, then calls FillPage until no cell waits, painting one page per call.
 * The ids lead each position back to its picture, so placements keep the input order. No pictures
 * give no pages.
 */
#include "bake/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kPadding = 2;
constexpr int kWhiteId = -1;
constexpr int kWhiteSide = 3;
constexpr int kWhiteCell = kWhiteSide + 2 * kPadding;

using Cells = std::vector<stbrp_rect>;

stbrp_rect CellFor(int id, const Image& picture) {
  return {id, picture.width + 2 * kPadding, picture.height + 2 * kPadding, 0, 0, 0};
}

bool Pack(Cells& cells, int width, int height) {
  // One node per texel of width lets stb_rect_pack place cells without rounding their widths up.
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

// Moves as many waiting cells as fit onto one page, together with its white block.
Cells FillPage(Cells& waiting, const Image& white) {
  // Leaves a strip 7 texels high for the white cell, so the packer sees 2048 by 2041, and grows
  // for a larger picture. Any waiting cell thus fits an empty page, so each call places at least
  // one and PackAtlas's loop ends.
  int width = kPageSide, height = kPageSide - kWhiteCell;
  for (const stbrp_rect& cell : waiting) {
    width = std::max(width, cell.w);
    height = std::max(height, cell.h);
  }

  // A copy, so that failed attempts leave the waiting cells untouched for the fallback below.
  Cells page = waiting;
  page.push_back(CellFor(kWhiteId, white));
  for (int side = 64; side <= kPageSide; side += 64) {
    if (Pack(page, side, side)) {
      waiting.clear();
      return page;
    }
  }

  // The result is ignored, since was_packed tells which cells found room.
  Pack(waiting, width, height);
  page.clear();
  stbrp_rect whiteCell = CellFor(kWhiteId, white);
  for (const stbrp_rect& cell : waiting) {
    if (!cell.was_packed) continue;
    page.push_back(cell);
    // The white cell stays at x 0 and covers columns 0 to 6, so it must go below every cell that
    // starts in them.
    if (cell.x < kWhiteCell) whiteCell.y = std::max(whiteCell.y, cell.y + cell.h);
  }
  page.push_back(whiteCell);
  std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
  return page;
}

}  // namespace

Atlas PackAtlas(std::span<const Image> pictures) {
  const Image white(kWhiteSide, kWhiteSide, 0xffffffff);
  Cells waiting;
  for (const Image& picture : pictures) waiting.push_back(CellFor(static_cast<int>(waiting.size()), picture));

  Atlas atlas;
  atlas.placements.resize(pictures.size());
  while (!waiting.empty()) {
    const Cells cells = FillPage(waiting, white);
    int width = 0, height = 0;
    for (const stbrp_rect& cell : cells) {
      width = std::max(width, cell.x + cell.w);
      height = std::max(height, cell.y + cell.h);
    }

    AtlasPage page{Image(width, height), std::nullopt};
    for (const stbrp_rect& cell : cells) {
      const int x = cell.x + kPadding, y = cell.y + kPadding;
      if (cell.id == kWhiteId) {
        page.image.PasteExtruded(white, x, y, kPadding);
        page.white = {x + kWhiteSide / 2, y + kWhiteSide / 2};
      } else {
        const auto index = static_cast<size_t>(cell.id);
        page.image.PasteExtruded(pictures[index], x, y, kPadding);
        // This page is not yet in atlas.pages, so the current size is its index.
        atlas.placements[index] = {atlas.pages.size(), {x, y, pictures[index].width, pictures[index].height}};
      }
    }
    atlas.pages.push_back(std::move(page));
  }
  return atlas;
}

}  // namespace bake
