#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// What an animation adds to a placement. It lies on top of the placement, so clips never fight code, tweens or layout.
struct Pose {
  Vec2 offset{};
  float rotation = 0;
  Vec2 scale{1, 1};

  bool operator==(const Pose&) const = default;
};

enum class Inactive { Skip, Include };

// A node of the scene's tree: a name, a placement and the components that give it a look and a behaviour.
//
// For UI it is also a rectangle. Its anchors are a box in fractions of the parent's rectangle; its size is that box's
// plus SizeDelta; and LocalPosition runs from the matching point of that box to its pivot. Objects in the world have no
// size, so none of this touches them.
class SceneObject final : public Referent {
 public:
  using ChildList = std::list<std::unique_ptr<SceneObject>>;

  // A new empty object at its parent's origin.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

  std::string name;
  std::string tag;
  // A promise that it never moves.
  bool isStatic = false;
  // Multiplies the colours of everything drawn at and below this object. The alpha is its opacity.
  Color tint;

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer);

  // Life

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool activate);
  // At the end of the frame, or of the frame in which that much scaled time has passed.
  void Destroy(float afterSeconds = 0);
  // Hooks run and handles empty before this returns; the memory lasts until the frame ends.
  void DestroyNow();
  // Whether it or an ancestor will be destroyed at the end of this frame.
  bool IsDoomed() const;
  // Makes it a root that outlives scene changes, with its children.
  void KeepAcrossScenes();

  // Tree

  // Empty for a root.
  Ref<SceneObject> Parent() const;
  // Keeps the placement in the world. An empty parent makes it a root of the current scene.
  void SetParent(Ref<SceneObject> newParent);
  // The same, but keeps the local placement, as UI usually wants.
  void AttachTo(Ref<SceneObject> newParent);
  // A snapshot, so the tree may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const;
  // The live list, for walks that change nothing.
  const ChildList& ChildrenInPlace() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Later siblings are drawn over earlier ones in UI. The index is clamped.
  void SetSiblingIndex(int index);
  bool IsInside(const SceneObject& ancestor) const;
  // Follows a path of child names, such as "Panel/Title"; "." is this object and ".." its parent.
  Ref<SceneObject> Find(std::string_view path) const;
  // As Find, but the first name is the nearest object so called: below this one, else below its parent, and so on.
  Ref<SceneObject> FindNearest(std::string_view path) const;
  std::string Path() const;

  // Placement

  Vec2 LocalPosition() const { return position; }
  float LocalRotation() const { return rotation; }
  Vec2 LocalScale() const { return scale; }
  void SetLocalPosition(Vec2 value) { Move(position, value); }
  void SetLocalRotation(float degrees) { Move(rotation, degrees); }
  void SetLocalScale(Vec2 value) { Move(scale, value); }
  void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }
  // From now on the component, which must be one of its own, hears OnMoved.
  void WatchMoves(Component& watcher) { watchers.push_back(&watcher); }
  const Pose& GetPose() const { return pose; }
  void SetPose(const Pose& value) { Move(pose, value); }

  const Affine& WorldMatrix() const;
  Vec2 Position() const { return WorldMatrix().origin; }
  float Rotation() const;
  Vec2 WorldScale() const;
  // Its own axes in the world.
  Vec2 Up() const { return Rotated({0, 1}, Rotation()); }
  Vec2 Right() const { return Rotated({1, 0}, Rotation()); }
  void SetPosition(Vec2 world);
  void SetRotation(float degrees);
  void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(float degrees) { SetLocalRotation(std::remainder(rotation + degrees, 360.f)); }

  // Rectangle

  const Rect& Anchors() const { return anchors; }
  Vec2 Pivot() const { return pivot; }
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetAnchors(const Rect& value) { Move(anchors, value); }
  void SetPivot(Vec2 value) { Move(pivot, value); }
  void SetSizeDelta(Vec2 value) { Move(sizeDelta, value); }
  Vec2 Size() const;
  Rect LocalRect() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
  Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }
  // Where the rectangle will lie once the animations' offsets on it and its parents are spent, as when what slides in
  // has arrived.
  Rect RestingWorldRect() const;

  // Components. T may be a base class or an interface.

  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
  }
  Component& AddComponent(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* found = component->CastTo<T>()) return {found, component->HandleKey()};
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }
  // This object first, then its descendants in tree order.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, inactive);
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    const auto found = GetComponentsInChildren<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
  }

  bool HasMethod(std::string_view method) const;
  // Calls the method on every component that declares it. False when none does.
  bool Call(std::string_view method, const Argument& argument = {});

 private:
  friend class World;

  SceneObject() = default;

  template <class T>
  void Move(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkMoved();
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* each = component->CastTo<T>()) found.emplace_back(each, component->HandleKey());
    }
  }
  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
    Collect(found);
    for (const auto& child : children) {
      if (child->active || inactive == Inactive::Include) child->CollectBelow(found, inactive);
    }
  }

  void MarkMoved();
  Vec2 AnchorPoint() const;
  void Relink(SceneObject& newParent);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);

  // Null only for the world's hidden roots.
  SceneObject* parent = nullptr;
  ChildList::iterator placeInParent;
  ChildList children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Component*> watchers;

  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  Pose pose;
  Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{};
  Layer layer;

  mutable Affine worldMatrix;
  mutable Vec2 size{};
  mutable bool moved = true;
  bool active = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool dying = false;
};

// Where a copy is put before any of its hooks run. What is not given is the original's; all is local to the parent.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec2> position;
  std::optional<float> rotation;
  std::optional<bool> active;
};

// Copies an object with its children and their declared fields. References within the tree point into the copy.
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});
inline Ref<SceneObject> Instantiate(const Template& original, const Placement& placement = {}) {
  return Instantiate(*original, placement);
}

template <class T>
Ref<T> Component::GetComponent() const {
  return object->GetComponent<T>();
}

inline Vec2 Component::Position() const { return object->Position(); }
