#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "platform/graphics.h"

// The textures of the pages that have been drawn.
class PageCache {
 public:
  explicit PageCache(platform::Graphics& graphics) : graphics(graphics) {}

  // Loads it, or brings it up to date, if need be.
  const platform::Texture& Get(const std::shared_ptr<const TexturePage>& page);

  // Frees the textures of pages that are gone, and of those that `isUnwanted` picks.
  template <class Predicate>
  void Free(Predicate isUnwanted) {
    std::erase_if(loaded,
                  [&](const auto& entry) { return entry.second.page.use_count() == 1 || isUnwanted(*entry.first); });
  }

 private:
  struct Loaded {
    // Held so that no other page can take its address.
    std::shared_ptr<const TexturePage> page;
    std::unique_ptr<platform::Texture> texture;
    std::size_t patchCount = 0;
  };

  platform::Graphics& graphics;
  std::unordered_map<const TexturePage*, Loaded> loaded;
};
