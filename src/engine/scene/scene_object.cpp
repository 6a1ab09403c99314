/*
 * Keeps one node of the tree: its links, its activity, its cached placement and the calls that
 * reach its components. The placement setters only mark the object and its descendants as moved;
 * WorldMatrix works out matrix and size again when they are next asked for. A change of parent
 * goes through Relink, and a change of activity through SpreadActivity. Making, copying and
 * destroying are handed to World, whose hidden roots sit above the roots that callers see.
 */
#include "engine/scene/scene_object.h"

#include <deque>

#include "engine/scene/world.h"

namespace {

// Searches breadth first, so the shallowest match wins and, at equal depth, the one reached first.
// `top` itself is not a candidate.
SceneObject* NearestBelow(SceneObject& top, std::string_view name) {
  std::deque<SceneObject*> open{&top};
  for (; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->ChildrenInPlace()) {
      if (child->name == name) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  const auto slash = path.find('/');
  // "Panel/Title/Icon" gives "Panel" and "Title/Icon"; "Panel" gives "Panel" and an empty rest,
  // which Find takes as the end of the path.
  return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  return World::Current().Create(std::move(name), parent ? *parent : World::Current().scene);
}

void SceneObject::SetLayer(Layer newLayer) {
  layer = newLayer;
  // Watchers hear of a layer change through the same hook as a move.
  for (Component* watcher : watchers) watcher->OnMoved();
}

void SceneObject::SetActive(bool activate) {
  active = activate;
  RefreshActivity();
}

// The whole branch changes before any hook runs, so that a hook finds its neighbours already active.
void SceneObject::RefreshActivity() {
  std::vector<Component*> changed;
  SpreadActivity(changed);
  // A hook may destroy objects whose components are still in this list. The pointers hold because
  // DestroyNow parks the memory in the graveyard until FreeDestroyed.
  for (Component* component : changed) component->SyncHooks();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
  const bool nowActive = active && !dying && parent->activeInHierarchy;
  // The activity of the descendants depends on this object only through activeInHierarchy, so when
  // that stays the same the branch needs no visit.
  if (nowActive == activeInHierarchy) return;
  activeInHierarchy = nowActive;
  for (const auto& component : components) {
    if (!nowActive) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(changed);
}

void SceneObject::Destroy(float afterSeconds) { World::Current().DestroyLater(*this, afterSeconds); }

void SceneObject::DestroyNow() { World::Current().DestroyNow({this}); }

// A Destroy with a delay does not count here, since DestroyLater sets `doomed` only when the delay
// is zero or less.
bool SceneObject::IsDoomed() const { return doomed || dying || (parent && parent->IsDoomed()); }

void SceneObject::KeepAcrossScenes() { SetParent(World::Current().persistent); }

// A root hangs below one of the world's hidden roots, which has no parent itself. That hidden
// object is never handed out.
Ref<SceneObject> SceneObject::Parent() const { return parent && parent->parent ? parent : nullptr; }

void SceneObject::Relink(SceneObject& newParent) {
  if (newParent.IsInside(*this)) throw std::logic_error("'" + name + "' cannot be put inside itself");
  // Splicing moves the list node itself, so placeInParent stays valid and now belongs to the new
  // parent's list. The check above comes first so that a refused move changes nothing.
  newParent.children.splice(newParent.children.end(), parent->children, placeInParent);
  parent = &newParent;
  MarkMoved();
}

void SceneObject::SetParent(Ref<SceneObject> newParent) {
  // DestroyNow sends only the tops of the dying branches to the graveyard, so a dying object must
  // not be moved out of its branch.
  if (dying) return;
  const Vec2 worldPosition = Position();
  const float worldRotation = Rotation();
  // Measured before the relink and without this object's own pose. A scale of 3 under a parent of
  // 2 is 6 in the world, and becomes 1.5 under a new parent of 4.
  const Vec2 worldScale = parent->WorldScale() * scale;
  Relink(newParent ? *newParent : World::Current().scene);
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  const Vec2 outer = parent->WorldScale();
  // A parent squashed to zero on an axis cannot be divided by, so the local scale then stays as it
  // was.
  if (outer.x != 0 && outer.y != 0) SetLocalScale(worldScale / outer);
  RefreshActivity();
}

void SceneObject::AttachTo(Ref<SceneObject> newParent) {
  if (dying) return;
  Relink(newParent ? *newParent : World::Current().scene);
  RefreshActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> snapshot;
  for (const auto& child : children) snapshot.emplace_back(child.get());
  return snapshot;
}

void SceneObject::SetSiblingIndex(int index) {
  ChildList& siblings = parent->children;
  // Taking it to the end first lets the index count only the others. To move B to 2 in A B C D,
  // the list becomes A C D B, and B then goes before D: A C B D.
  siblings.splice(siblings.end(), siblings, placeInParent);
  siblings.splice(std::next(siblings.begin(), std::clamp(index, 0, parent->ChildCount() - 1)), siblings, placeInParent);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<SceneObject*>(this);
  const auto [first, rest] = SplitFirst(path);
  if (first == ".") return Find(rest);
  if (first == "..") return Parent() ? parent->Find(rest) : nullptr;
  for (const auto& child : children) {
    // The first child of that name decides. If the rest of the path fails there, a later sibling
    // with the same name is not tried.
    if (child->name == first) return child->Find(rest);
  }
  return {};
}

Ref<SceneObject> SceneObject::FindNearest(std::string_view path) const {
  if (path.starts_with('.')) return Find(path);
  const auto [first, rest] = SplitFirst(path);
  // The climb ends at the object's own root, so other roots of the scene are not searched. At each
  // level the objects below the scope come before the scope's own name.
  for (Ref<SceneObject> scope = Find("."); scope; scope = scope->Parent()) {
    if (const SceneObject* found = NearestBelow(*scope, first)) return found->Find(rest);
    if (scope->name == first) return scope->Find(rest);
  }
  return {};
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

// A moved object's descendants are all marked too, so the walk may stop at one.
void SceneObject::MarkMoved() {
  // Reading WorldMatrix clears the mark, so watchers hear only the first of several moves between
  // two reads. A new object starts out marked and reports no move until it has been read once.
  if (moved) return;
  moved = true;
  for (Component* watcher : watchers) watcher->OnMoved();
  for (const auto& child : children) child->MarkMoved();
}

Vec2 SceneObject::AnchorPoint() const {
  // The point is measured from the parent's pivot. With both anchors at x = 1, a parent pivot of
  // 0.5 and a parent 200 wide, it lies at (1 - 0.5) * 200 = 100.
  return (anchors.min + anchors.Size() * pivot - parent->pivot) * parent->Size();
}

const Affine& SceneObject::WorldMatrix() const {
  if (moved && parent) {
    // Asking for the parent's size brings the parent up to date first, and so on upwards. Anchors
    // from 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180.
    size = anchors.Size() * parent->Size() + sizeDelta;
    worldMatrix = parent->WorldMatrix() *
                  Affine::From(AnchorPoint() + position + pose.offset, rotation + pose.rotation, scale * pose.scale);
    moved = false;
  }
  return worldMatrix;
}

Rect SceneObject::RestingWorldRect() const {
  Vec2 fromRest{};
  for (const SceneObject* object = this; object->parent; object = object->parent) {
    // Each offset is in the space of that object's parent, so it is turned into a world direction
    // before it is added. Rotations and scales of the poses stay in the result.
    fromRest += object->parent->WorldMatrix().Direction(object->pose.offset);
  }
  const Rect rect = WorldRect();
  return {rect.min - fromRest, rect.max - fromRest};
}

Vec2 SceneObject::Size() const {
  // Called for its side effect: it refreshes `size` together with the matrix.
  WorldMatrix();
  return size;
}

float SceneObject::Rotation() const { return rotation + pose.rotation + (parent ? parent->Rotation() : 0); }

Vec2 SceneObject::WorldScale() const { return scale * pose.scale * (parent ? parent->WorldScale() : Vec2(1)); }

void SceneObject::SetPosition(Vec2 world) {
  // The pose offset is taken off because WorldMatrix adds it again, so Position() answers with
  // `world` even during an animation.
  SetLocalPosition((Parent() ? parent->WorldMatrix().Inverse() * world - AnchorPoint() : world) - pose.offset);
}

void SceneObject::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation() - pose.rotation); }

Component& SceneObject::AddComponent(const ComponentType& type) {
  Component& component = World::Current().Attach(*this, type);
  component.SyncHooks();
  return component;
}

bool SceneObject::HasMethod(std::string_view method) const {
  return std::ranges::any_of(components, [&](const auto& each) { return each->Type().fields.FindMethod(method); });
}

bool SceneObject::Call(std::string_view method, const Argument& argument) {
  bool answered = false;
  // The handles are a snapshot, so a called method may add components or destroy this object; a
  // handle emptied on the way is skipped.
  for (const Ref<Component>& component : GetComponents<Component>()) {
    const auto* callable = component ? component->Type().fields.FindMethod(method) : nullptr;
    if (!callable) continue;
    answered = true;
    (*callable)(*component, argument);
  }
  return answered;
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
  return World::Current().Instantiate(original, placement);
}
