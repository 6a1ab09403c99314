/*
 * Finds which UI objects lie under a screen point, converts between screen and world, and brings
 * controls and layouts up to date at the end of a frame. A hit search walks both object trees,
 * carrying down the nearest canvas's depth and the point in that canvas's world. It tests each
 * object in its own local space and sorts what it found by canvas. The conversions use the canvas
 * above an object, or else the main camera.
 */
#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace {

template <class T>
T* Running(const SceneObject& object) {
  // A component that is not running counts as missing.
  T* component = object.GetComponent<T>().Get();
  return component && component->IsRunning() ? component : nullptr;
}

// What an object offers to the finger, in its local space.
std::optional<Rect> TouchArea(const SceneObject& object) {
  const Graphic* graphic = Running<Graphic>(object);
  if (!(graphic && graphic->blocksHits) && !Running<Selectable>(object) && !Running<ScrollView>(object)) return {};
  const Rect area = graphic ? graphic->Area() : object.LocalRect();
  // A squashed button stays as large to the finger that is squashing it.
  const Selectable* control = Running<Selectable>(object);
  // The area is divided by the scale below, so a squash of zero or less is kept out.
  if (!control || control->squash <= 0) return area;
  // At a scale of 0.93, an area 100 wide becomes about 107.5, which the pose brings back to 100.
  // The clamp keeps a scale below the control's squash from enlarging the area further, and one
  // above 1 from reducing it.
  return Rect::Around(area.Center(),
                      area.Size() / glm::clamp(object.GetPose().scale, std::min(control->squash, 1.f), 1.f));
}

// Collects what lies under one point, canvas by canvas.
class HitSearch {
 public:
  explicit HitSearch(Vec2 screenPoint) : screenPoint(screenPoint) {
    Visit(World::Current().scene, {});
    // Visited second, so its canvases get higher numbers and win over the scene's at equal layer
    // and order.
    Visit(World::Current().persistent, {});
  }

  std::vector<Ref<SceneObject>> FrontToBack() {
    // Stable, so hits on one canvas stay in tree order; reading them backwards then puts later
    // objects in front.
    std::ranges::stable_sort(hits, {}, &Found::depth);
    std::vector<Ref<SceneObject>> objects;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) objects.emplace_back(hit->object);
    return objects;
  }

 private:
  // A canvas's sorting layer, order and place in the tree.
  using Depth = std::tuple<SortingLayer, int, int>;
  struct Surface {
    Depth depth;
    Vec2 point;
  };
  struct Found {
    Depth depth;
    SceneObject* object;
  };

  void Visit(SceneObject& object, std::optional<Surface> surface) {
    if (const Canvas* canvas = Running<Canvas>(object)) {
      // A nested canvas replaces the surface for everything below it.
      surface = {{canvas->sortingLayer, canvas->sortingOrder, ++canvases}, canvas->ScreenToWorld(screenPoint)};
    }
    if (surface) {
      const CanvasGroup* group = Running<CanvasGroup>(object);
      // Returning here leaves out the whole subtree, as does a clip that the point lies outside
      // of.
      if (group && !group->blocksHits) return;
      if (Running<ClipRect>(object) && !object.WorldRect().Contains(surface->point)) return;
      const Affine& placement = object.WorldMatrix();
      // An object scaled to nothing has no inverse matrix, so it is passed over, though its
      // children are still visited.
      const auto area = Cross(placement.x, placement.y) != 0 ? TouchArea(object) : std::nullopt;
      if (area && area->Contains(placement.Inverse() * surface->point)) hits.push_back({surface->depth, &object});
    }
    for (const auto& child : object.ChildrenInPlace()) {
      if (child->IsActive()) Visit(*child, surface);
    }
  }

  Vec2 screenPoint;
  int canvases = 0;
  std::vector<Found> hits;
};

}  // namespace

namespace Ui {

std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint) { return HitSearch(screenPoint).FrontToBack(); }

Ref<SceneObject> TopHitAt(Vec2 screenPoint) {
  const auto hits = HitsAt(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint) {
  if (const auto canvas = object.GetComponentInParent<Canvas>()) return canvas->ScreenToWorld(screenPoint);
  return Camera::Main() ? Camera::Main()->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 WorldToScreen(const SceneObject& object, Vec2 worldPoint) {
  if (const auto canvas = object.GetComponentInParent<Canvas>()) return canvas->WorldToScreen(worldPoint);
  return Camera::Main() ? Camera::Main()->WorldToScreen(worldPoint) : worldPoint;
}

Rect ScreenRect(const SceneObject& object) {
  const auto graphic = object.GetComponent<Graphic>();
  // A graphic on an object without size, such as a free label, is measured by what it draws.
  const Rect world = graphic && object.Size() == Vec2{} ? graphic->Bounds() : object.WorldRect();
  return {WorldToScreen(object, world.min), WorldToScreen(object, world.max)};
}

// Inner layouts go first, so that outer ones know their sizes, and again last, to fill the cells they were given.
void LayOut() {
  // Both passes rely on outer layouts being listed before inner ones.
  auto layouts = FindAll<Layout>();
  std::erase_if(layouts, [](const Ref<Layout>& layout) { return !layout->IsRunning(); });
  for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) (*layout)->Arrange();
  for (const Ref<Layout>& layout : layouts) layout->Arrange();
}

void EndFrame() {
  for (const Ref<Selectable>& control : FindAll<Selectable>()) {
    // Checked just before its turn, since an earlier control's ShowState may have stopped this
    // one.
    if (control && control->IsRunning()) Guarded(control->Type().name, [&] { control->ShowState(); });
  }
  // Comes after the controls, whose ShowState can change texts and switch objects on or off.
  LayOut();
}

}  // namespace Ui
