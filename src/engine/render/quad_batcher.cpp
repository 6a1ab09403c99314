/*
 * Gathers quads into batches that each take one draw call, keeping the look of drawing them in
 * order. Begin starts a frame, Aim sets the state for the quads that follow, DrawQuad transforms,
 * culls and files each one, and Submit sends the batches in order. A coarse grid over the screen
 * records the latest batch to touch each cell, so a quad may join an earlier batch only where
 * nothing later shares its cells.
 */
#include "engine/render/quad_batcher.h"

#include <algorithm>
#include <limits>

#include "engine/render/sorting_group.h"

namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

platform::Pixel Premultiplied(Color color, bool isAdditive) {
  const float alpha = Clamp01(color.a);
  // An additive colour gets alpha 0, which under premultiplied blending leaves what is behind at
  // full strength, so additive and normal quads can share a batch.
  return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
          ToByte(isAdditive ? 0 : alpha)};
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

platform::Mask ToDeviceMask(const Sprite& sprite, const Affine& placement, Atlas& atlas) {
  const Rect& picture = sprite->picture;
  const Atlas::Place& place = atlas.PlaceOf(sprite->bitmap);
  return {.texture = place.texture,
          .uvMin = place.uvs.min,
          .uvMax = place.uvs.max,
          .corner = placement * Vec2{picture.min.x, picture.max.y},
          .across = placement.x * picture.Size().x,
          .down = placement.y * -picture.Size().y};
}

}  // namespace

void QuadBatcher::Begin(Vec2 deviceSize) {
  screen = {{}, deviceSize};
  // Emptied and not destroyed, so that batches keep their vertex memory for reuse.
  for (Batch& batch : std::span(batches).first(batchCount)) batch.vertices.clear();
  batchCount = 0;
  topBatch = {};
  hidesAllBehind = false;
}

void QuadBatcher::Aim(const Setting& newSetting, const Affine& newPlacement) {
  setting = newSetting;
  if (setting.clip) setting.clip = setting.toDevice.Bounds(*setting.clip);
  placement = newPlacement;
}

void QuadBatcher::DrawQuad(const std::shared_ptr<const Bitmap>& bitmap, std::span<const Vertex, 4> corners,
                           Blend blend) {
  const Affine toDevice = setting.toDevice * placement;
  const bool isAdditive = blend == Blend::Additive || setting.addsLight;
  Quad quad;
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  bool isClear = true;
  bool isSolid = !bitmap || bitmap->isOpaque;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 position = toDevice * corners[i].position;
    // The sum is not finite when either coordinate is not, so one bad corner drops the quad before
    // it reaches the grid.
    if (!std::isfinite(position.x + position.y)) return;
    const bool sameColor = i > 0 && corners[i].color == corners[0].color;
    // Shares count from the bottom and the atlas from the top, so y is flipped.
    quad[i] = {position,
               {corners[i].share.x, 1 - corners[i].share.y},
               sameColor ? quad[0].color : Premultiplied(corners[i].color * tint, isAdditive)};
    bounds = bounds.Union({position, position});
    isClear &= quad[i].color == platform::Pixel{};
    isSolid &= quad[i].color.a == 255;
  }
  if (isClear || !bounds.Overlaps(screen) || (setting.clip && !bounds.Overlaps(*setting.clip))) return;

  // A clip that cuts nothing is left out, so that the quad can join unclipped batches.
  const std::optional<Rect> clip = setting.clip && !Encloses(*setting.clip, bounds) ? setting.clip : std::nullopt;
  isSolid &= !setting.mask;
  const bool hidesAll = isSolid && !clip && FillsScreen(quad, bounds);
  if (hidesAll) {
    // Nothing queued so far can show through, so it is all thrown away. Begin also resets the
    // flag, which is why that is set afterwards.
    Begin(screen.max);
    hidesAllBehind = true;
  }

  // Asked for only after the culling, so a quad that does not show loads no bitmap.
  const Atlas::Place& place = atlas.PlaceOf(bitmap);
  for (platform::Vertex& vertex : quad) vertex.uv = place.uvs.min + vertex.uv * place.uvs.Size();
  // A small plain quad is better blended with its neighbours than drawn alone.
  Batch& batch = BatchFor(place.texture, bitmap ? isSolid : hidesAll, clip, bounds);
  batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
}

bool QuadBatcher::FillsScreen(const Quad& quad, const Rect& bounds) const {
  constexpr float kSlack = 0.01f;
  if (!Encloses({bounds.min - kSlack, bounds.max + kSlack}, screen)) return false;
  // Only an upright quad covers the whole of its bounds.
  const float area = std::abs(Cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position)) / 2;
  // Half the cross product of the diagonals is the area; a square turned by 45 degrees has half
  // that of its bounds and fails.
  return area >= bounds.Size().x * bounds.Size().y * 0.99999f;
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const platform::Texture* texture, bool isOpaque,
                                          const std::optional<Rect>& clip, const Rect& bounds) {
  const Vec2 cellsPerPixel = Vec2{kColumns, kRows} / screen.max;
  const auto cellAt = [&](Vec2 point) {
    return glm::ivec2(glm::clamp(point * cellsPerPixel, Vec2(0), Vec2{kColumns - 1, kRows - 1}));
  };
  const glm::ivec2 first = cellAt(bounds.min);
  const glm::ivec2 last = cellAt(bounds.max);

  std::size_t index = 0;
  for (int row = first.y; row <= last.y; ++row) {
    // Joining a batch below this index could put the quad under something already drawn in its
    // cells.
    for (int column = first.x; column <= last.x; ++column) index = std::max<std::size_t>(index, topBatch[row][column]);
  }
  const auto accepts = [&](const Batch& batch) {
    return batch.texture == texture && batch.isOpaque == isOpaque && batch.clip == clip && batch.mask == setting.mask;
  };
  while (index < batchCount && !accepts(batches[index])) ++index;
  for (int row = first.y; row <= last.y; ++row) {
    std::fill(&topBatch[row][first.x], &topBatch[row][last.x] + 1, static_cast<std::uint16_t>(index));
  }
  if (index < batchCount) return batches[index];

  if (batchCount++ == batches.size()) batches.emplace_back();
  Batch& batch = batches[index];
  batch.texture = texture;
  batch.isOpaque = isOpaque;
  batch.clip = clip;
  batch.mask = setting.mask;
  if (batch.mask) {
    // Worked out now, because Aim may have changed the setting by the time of Submit.
    batch.maskPlacement =
        setting.toDevice * batch.mask->Object().WorldMatrix() * Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
  }
  return batch;
}

void QuadBatcher::Submit(platform::Graphics& graphics) const {
  for (const Batch& batch : std::span(batches).first(batchCount)) {
    platform::DrawState state{.texture = batch.texture,
                              .blend = batch.isOpaque ? platform::Blend::Opaque : platform::Blend::Normal};
    if (batch.clip) state.clip = {batch.clip->min, batch.clip->max};
    if (batch.mask) state.mask = ToDeviceMask(batch.mask->sprite, batch.maskPlacement, atlas);
    graphics.DrawQuads(state, batch.vertices);
  }
}
