/*
 * Flattens the object trees into one list of items to draw, back to front. The walk goes down
 * through Visit and VisitContents, with entries and masks as stacks: a group or canvas notes their
 * sizes, lets its contents pile up, then has Close sort that part and swap it for a single run.
 * Gather closes the outermost level last, once the canvases have joined it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/lighting.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_rect.h"

namespace {

template <class T>
const T* Running(Component& component) {
  return component.IsRunning() ? component.CastTo<T>() : nullptr;
}

}  // namespace

void DrawList::Gather() {
  pool.clear();
  canvases.clear();
  lights.clear();
  visited = 0;
  const World& world = World::Current();
  VisitContents(world.scene, {});
  VisitContents(world.persistent, {});
  // Canvases were set aside during the walk, so a nested one sorts at the top level and not within
  // its parent.
  entries.insert(entries.end(), canvases.begin(), canvases.end());
  const Entry all = Close(0, 0);
  // Taken only now, as a pool that is still growing may move.
  sorted = std::span(pool).subspan(all.begin);
}

void DrawList::Visit(const SceneObject& object, Inherited inherited) {
  inherited.tint = inherited.tint * object.tint;
  if (!object.IsActive() || inherited.tint.a <= 0) return;

  const Canvas* canvas = nullptr;
  const SortingGroup* group = nullptr;
  for (const auto& component : object.Components()) {
    if (const Canvas* each = component->CastTo<Canvas>()) {
      // A disabled canvas hides everything below it, while a group that is not running merely
      // stops grouping.
      if (!each->IsEnabled()) return;
      inherited.canvas = canvas = each;
    } else if (Running<ClipRect>(*component)) {
      const Rect own = object.WorldRect();
      const Rect outer = inherited.clip.value_or(own);
      inherited.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
    } else if (!group && !inherited.canvas) {
      group = Running<SortingGroup>(*component);
    }
  }
  if (!canvas && !group) return VisitContents(object, inherited);

  // Numbered before its contents, so that among equal layers and orders it ranks by its own place
  // in the tree.
  const int placeInTree = visited++;
  const std::size_t firstEntry = entries.size();
  const std::size_t firstMask = masks.size();
  VisitContents(object, inherited);
  const Entry run = Close(firstEntry, firstMask);
  if (canvas) {
    canvases.push_back({canvas->sortingLayer, canvas->sortingOrder, placeInTree, run.begin, run.end});
  } else {
    entries.push_back({group->sortingLayer, group->sortingOrder, placeInTree, run.begin, run.end});
  }
}

void DrawList::VisitContents(const SceneObject& object, const Inherited& inherited) {
  for (const auto& component : object.Components()) {
    if (const Renderer* renderer = Running<Renderer>(*component)) {
      const Item item{renderer, inherited.tint, inherited.canvas, inherited.clip};
      if (component->CastTo<Light>()) {
        lights.push_back(item);
        continue;
      }
      entries.push_back({inherited.canvas ? SortingLayer() : renderer->sortingLayer,
                         inherited.canvas ? 0 : renderer->sortingOrder, visited++, pool.size(), pool.size() + 1});
      pool.push_back(item);
    } else if (const SpriteMask* mask = Running<SpriteMask>(*component); mask && mask->sprite) {
      masks.push_back(mask);
    }
  }
  for (const auto& child : object.ChildrenInPlace()) Visit(*child, inherited);
}

DrawList::Entry DrawList::Close(std::size_t firstEntry, std::size_t firstMask) {
  const std::span found = std::span(entries).subspan(firstEntry);
  const std::span ownMasks = std::span(masks).subspan(firstMask);
  std::ranges::sort(found, {},
                    [](const Entry& entry) { return std::tie(entry.layer, entry.order, entry.placeInTree); });

  // Runs are copied to the end in sorted order, and the old slots stay behind unused. Renderers in
  // slots 0 and 1 with orders 2 and 1 come out in slots 2 and 3, swapped, and their group becomes
  // the run from 2 to 4.
  const std::size_t begin = pool.size();
  for (const Entry& entry : found) {
    const auto mask =
        std::ranges::find_if(ownMasks, [&](const SpriteMask* each) { return each->Covers(entry.layer, entry.order); });
    for (std::size_t i = entry.begin; i < entry.end; ++i) {
      Item item = pool[i];
      // Each enclosing Close overwrites this, so the outermost wins; a mask, by contrast, is kept
      // from the innermost level that has one to cover it.
      item.layer = entry.layer;
      if (!item.mask && mask != ownMasks.end()) item.mask = *mask;
      pool.push_back(item);
    }
  }
  entries.resize(firstEntry);
  masks.resize(firstMask);
  return {.begin = begin, .end = pool.size()};
}
