/*
 * Makes a page's texture on first use, then sends it the patches the page has gained since.
 */
#include "engine/render/page_cache.h"

#include "engine/content/content_files.h"

const platform::Texture& PageCache::Get(const std::shared_ptr<const TexturePage>& page) {
  auto found = loaded.find(page.get());
  if (found == loaded.end()) {
    const platform::Image image = page->file.empty() ? platform::Image(glm::ivec2(page->size))
                                                     : platform::Image::Load(Content::BakedPath(page->file));
    found = loaded.emplace(page.get(), Loaded{page, graphics.CreateTexture(image)}).first;
  }
  Loaded& entry = found->second;
  // The count remembers which patches are already on the texture, so new ones must go at the end
  // of the list.
  for (; entry.patchCount < page->patches.size(); ++entry.patchCount) {
    const TexturePage::Patch& patch = page->patches[entry.patchCount];
    graphics.UpdateTexture(*entry.texture, patch.origin, patch.image);
  }
  return *entry.texture;
}
