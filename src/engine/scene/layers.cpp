/*
 * Turns layer names from content or code into numbers, with one lookup, IndexOf, behind both the
 * physics and the sorting lists.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include "engine/content/content_files.h"

namespace {

// `place` is blamed for a name that is not listed.
int IndexOf(std::string_view list, std::string_view name, const ContentNode& place = {}) {
  // Read at the first lookup and kept for all later ones.
  static const ContentNode kLayers = Content::ReadYaml("layers.yaml");
  const auto names = kLayers[list].Items();
  // A physics index becomes a bit of a 32-bit mask, so a name past the first 32 counts as not
  // listed.
  for (std::size_t i = 0; i < names.size() && i < Layer::kCount; ++i) {
    if (names[i].Is(name)) return static_cast<int>(i);
  }
  place.Fail(fmt::format("there is no {} layer named '{}'", list, name));
}

}  // namespace

Layer Layer::Named(std::string_view name) { return {IndexOf("physics", name)}; }

Layer Layer::FromContent(const ContentNode& node) { return {IndexOf("physics", node.Text(), node)}; }

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const auto name : names) mask = mask | Of(Layer::Named(name));
  return mask;
}

LayerMask LayerMask::FromContent(const ContentNode& node) {
  LayerMask mask;
  for (const ContentNode& name : node.Items()) mask = mask | Of(Layer::FromContent(name));
  return mask;
}

SortingLayer SortingLayer::Named(std::string_view name) {
  // With the list Back, Default, Front the indices 0, 1, 2 become the depths -1, 0, 1.
  return {IndexOf("sorting", name) - IndexOf("sorting", "Default")};
}

SortingLayer SortingLayer::FromContent(const ContentNode& node) {
  return {IndexOf("sorting", node.Text(), node) - IndexOf("sorting", "Default")};
}
