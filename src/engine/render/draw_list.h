#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

class Canvas;
class SpriteMask;

// The active renderers of the world and the UI, in the order they are drawn. It holds plain pointers, so it is good
// only until the game next runs.
class DrawList {
 public:
  struct Item {
    const Renderer* renderer;
    // That of its object and every ancestor.
    Color tint;
    // The nearest one above it, if any.
    const Canvas* canvas = nullptr;
    // In the coordinates of that canvas's world.
    std::optional<Rect> clip;
    const SpriteMask* mask = nullptr;
    // That of its outermost group or its canvas, else its own.
    SortingLayer layer;
  };

  void Gather();

  // Back to front.
  std::span<const Item> Items() const { return sorted; }
  std::span<const Item> Lights() const { return lights; }

 private:
  // What an object hands down to its children.
  struct Inherited {
    Color tint;
    const Canvas* canvas = nullptr;
    std::optional<Rect> clip;
  };
  // A run of the pool that sorts as one: a renderer, a group or a canvas.
  struct Entry {
    SortingLayer layer;
    int order;
    int placeInTree;
    std::size_t begin;
    std::size_t end;
  };

  void Visit(const SceneObject& object, Inherited inherited);
  void VisitContents(const SceneObject& object, const Inherited& inherited);
  // Sorts and masks what was found since the stacks were these sizes, and replaces it with one run of the pool.
  Entry Close(std::size_t firstEntry, std::size_t firstMask);

  std::vector<Item> pool;
  std::vector<Entry> entries;
  std::vector<Entry> canvases;
  std::vector<const SpriteMask*> masks;
  std::vector<Item> lights;
  std::span<const Item> sorted;
  int visited = 0;
};
