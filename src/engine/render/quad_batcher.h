#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "platform/graphics.h"

class SpriteMask;

// The Painter behind the SceneDrawer. It gathers quads into as few draw calls as give the same picture: a quad joins an
// earlier batch of its texture whenever nothing painted since lies in its way. Without a GPU every pixel costs, so it
// drops what is clear, off screen, or behind something solid that fills the screen.
class QuadBatcher final : public Painter {
 public:
  // What holds for all that one renderer paints. Its output is in the drawing device's pixels.
  struct Setting {
    // From the world, or from below a screen canvas.
    Affine toDevice;
    std::optional<Rect> clip;
    const SpriteMask* mask = nullptr;
    bool addsLight = false;
  };

  explicit QuadBatcher(Atlas& atlas) : atlas(atlas) {}

  // Forgets everything painted.
  void Begin(Vec2 deviceSize);
  // Sets up for the next renderer.
  void Aim(const Setting& newSetting, const Affine& newPlacement);
  void DrawQuad(const std::shared_ptr<const Bitmap>& bitmap, std::span<const Vertex, 4> corners, Blend blend) override;

  bool HidesAllBehind() const { return hidesAllBehind; }
  void Submit(platform::Graphics& graphics) const;

 private:
  using Quad = std::array<platform::Vertex, 4>;

  struct Batch {
    const platform::Texture* texture = nullptr;
    bool isOpaque = false;
    std::optional<Rect> clip;
    const SpriteMask* mask = nullptr;
    // From the mask's sprite to the device.
    Affine maskPlacement;
    std::vector<platform::Vertex> vertices;
  };

  static constexpr int kColumns = 48;
  static constexpr int kRows = 27;

  Batch& BatchFor(const platform::Texture* texture, bool isOpaque, const std::optional<Rect>& clip, const Rect& bounds);
  bool FillsScreen(const Quad& quad, const Rect& bounds) const;

  Atlas& atlas;
  Rect screen;
  Setting setting;
  // Those past `batchCount` are kept only for their memory.
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  // For each cell of the screen, the last batch that draws in it.
  std::array<std::array<std::uint16_t, kColumns>, kRows> topBatch{};
  bool hidesAllBehind = false;
};
