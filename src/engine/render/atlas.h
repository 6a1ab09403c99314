#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "platform/graphics.h"

// Where the bitmaps that have been drawn lie on the drawing device. Each is loaded alone when it is first wanted, and
// nearly all share one sheet. So a scene pays only for what it shows, and draws it in a few calls.
class Atlas {
 public:
  struct Place {
    const platform::Texture* texture;
    // From 0 to 1, from the texture's top left.
    Rect uvs;
  };

  explicit Atlas(platform::Graphics& graphics);
  ~Atlas();

  // Good until the next Clear. Without a bitmap it is a white spot, so that plain quads batch with the rest.
  const Place& PlaceOf(const std::shared_ptr<const Bitmap>& bitmap);

  // Whether something has had to have a texture of its own for want of room.
  bool HasOverflowed() const { return hasOverflowed; }
  void Clear();

 private:
  struct Packer;
  struct Loaded {
    // Held so that no other bitmap can take its address.
    std::shared_ptr<const Bitmap> bitmap;
    std::unique_ptr<platform::Texture> ownTexture;
    Place place;
  };

  void StartSheet(glm::ivec2 size);
  Loaded Load(const std::shared_ptr<const Bitmap>& bitmap);
  // Room on the sheet, unless the size is too large for it or it is full.
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  Place PutOnSheet(glm::ivec2 cell, const platform::Image& image);

  platform::Graphics& graphics;
  std::unique_ptr<platform::Texture> sheet;
  std::unique_ptr<Packer> packer;
  std::unordered_map<const Bitmap*, Loaded> loaded;
  Place white;
  bool hasOverflowed = false;
};
