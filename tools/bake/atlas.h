#pragma once

#include <array>
#include <optional>
#include <span>

#include "bake/image.h"

namespace bake {

struct AtlasPage {
  Image image;
  // The centre of a white block, with which plain quads join the page's batches. Opaque pages have none.
  std::optional<std::array<int, 2>> white;
};

struct Placement {
  size_t page = 0;
  TexelRect rect;
};

// Pictures packed onto pages, each page no larger than what it holds.
struct Atlas {
  std::vector<AtlasPage> pages;
  std::vector<Placement> placements;  // in the order of the pictures
};

Atlas PackAtlas(std::span<const Image> pictures);

}  // namespace bake
