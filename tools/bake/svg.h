#pragma once

#include <array>
#include <optional>

#include "bake/image.h"
#include "bake/system.h"

namespace bake {

using Pair = std::array<double, 2>;
using Quad = std::array<double, 4>;

// A rendered picture and its geometry, in design pixels with y down.
struct Sprite {
  std::string name;
  Image image;
  bool opaque = false;
  Pair size{};
  Quad trim{};  // where the image lies in the canvas: left, top, width, height
  Pair pivot{};
  std::optional<Quad> border;
};

struct RigPart {
  std::string name;
  std::string parent;
  Pair position{};  // of its pivot from the figure's, in design pixels with y up
  bool hidden = false;
};

// All that one SVG file yields: a single sprite, or a sprite for each part and the rig that joins them.
struct Drawing {
  double scale = 1;
  std::vector<Sprite> sprites;
  std::vector<RigPart> parts;
};

Drawing RenderDrawing(const std::string& name, const std::string& svg);

// Writes the whole document as a square PNG.
void RenderIcon(const std::string& svg, int side, const fs::path& png);

}  // namespace bake
