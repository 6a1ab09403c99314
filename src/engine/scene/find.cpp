/*
 * Collects objects by tag in a depth-first walk, first through the current scene and then through
 * the persistent objects, so a match in the scene comes before any persistent one.
 */
#include "engine/scene/find.h"

namespace {

void CollectTagged(const SceneObject& parent, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
  for (const auto& child : parent.ChildrenInPlace()) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
    // skipped.
    if (!child->IsActiveInHierarchy()) continue;
    if (child->tag == tag) found.emplace_back(child.get());
    CollectTagged(*child, tag, found);
  }
}

}  // namespace

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  CollectTagged(World::Current().scene, tag, found);
  CollectTagged(World::Current().persistent, tag, found);
  return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  const auto found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}
