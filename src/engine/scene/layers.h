#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/content_node.h"

// What an object is to physics queries. The names are listed in content/layers.yaml; the first is the default.
struct Layer {
  static constexpr int kCount = 32;

  // Throws for a name that is not listed.
  static Layer Named(std::string_view name);
  static Layer FromContent(const ContentNode& node);
  bool operator==(const Layer&) const = default;

  int index = 0;
};

// The layers that a query sees. In content, a list of their names.
struct LayerMask {
  static LayerMask All() { return {~0u}; }
  static LayerMask Of(Layer layer) { return {1u << layer.index}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);
  static LayerMask FromContent(const ContentNode& node);
  bool Contains(Layer layer) const { return bits & Of(layer).bits; }
  LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }

  std::uint32_t bits = 0;
};

// The coarse drawing order, back to front as content/layers.yaml lists them. Unless set, it is "Default".
struct SortingLayer {
  // Throws for a name that is not listed.
  static SortingLayer Named(std::string_view name);
  static SortingLayer FromContent(const ContentNode& node);
  auto operator<=>(const SortingLayer&) const = default;

  // Counted from "Default".
  int depth = 0;
};
