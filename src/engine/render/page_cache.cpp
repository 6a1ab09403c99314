#include "engine/render/page_cache.h"

#include <cstring>

#include "engine/content/content_files.h"

namespace {

platform::Image PixelsOf(const TexturePage& page) {
  if (!page.file.empty()) return platform::Image::Load(Content::BakedPath(page.file));
  platform::Image image(glm::ivec2(page.size));
  std::memcpy(image.pixels.data(), page.pixels.data(), std::span(image.pixels).size_bytes());
  return image;
}

}  // namespace

const platform::Texture& PageCache::Get(const std::shared_ptr<const TexturePage>& page) {
  auto found = loaded.find(page.get());
  if (found == loaded.end())
    found = loaded.emplace(page.get(), Loaded{page, graphics.CreateTexture(PixelsOf(*page))}).first;
  return *found->second.texture;
}
