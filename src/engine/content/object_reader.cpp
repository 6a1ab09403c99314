/*
 * Builds a tree of objects from a definition in content, under the prototypes of the current
 * world. Expand works on nodes alone: it replaces each `extends` with the template's contents and
 * lays the definition's own entries over them. Build then creates objects and components, but only
 * notes the components' nodes. ReadPrototype reads those fields once the tree stands and validates
 * the components last. Errors from that reading are gathered into one ContentError, while other
 * errors stop the work at once.
 */
#include "engine/content/object_reader.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/content/content_files.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using Entries = std::vector<ContentNode::Entry>;

// This also limits chains without a circle: 24 steps of `extends` pass, and the next one fails
// with the message about a circle.
constexpr int kDeepestExtension = 24;

// A leading capital or a dot marks a component; other keys, such as `position`, are properties of
// the object. The cast is there because isupper is undefined for a negative char.
bool NamesComponent(const std::string& key) {
  return std::isupper(static_cast<unsigned char>(key[0])) || key.find('.') != std::string::npos;
}

const ComponentType& TypeNamed(const ContentNode::Entry& entry) {
  const ComponentType* type = ComponentType::Named(entry.key);
  if (!type) entry.value.Fail(fmt::format("there is no component named '{}'", entry.key));
  return *type;
}

Entries EntriesOf(const ContentNode& node) { return {node.Entries().begin(), node.Entries().end()}; }

ContentNode Without(const ContentNode& map, std::string_view key) {
  Entries entries = EntriesOf(map);
  std::erase_if(entries, [&](const auto& entry) { return entry.key == key; });
  return map.WithEntries(std::move(entries));
}

// Lays one object's definition over another's, or (with `areChildren`) one map of children over another.
ContentNode Override(const ContentNode& base, const ContentNode& changes, bool areChildren = false) {
  Entries merged = EntriesOf(base);
  for (const auto& [key, value] : changes.Entries()) {
    // Keys in a map of children are object names, so a child called `Boss` must not pass for a
    // component.
    const bool isComponent = !areChildren && NamesComponent(key);
    // A component can take over an inherited one and keep its other fields. Over `Gun: {damage: 2,
    // range: 9}`, the entry `Cannon: {replaces: Gun, damage: 5}` leaves `Cannon: {damage: 5,
    // range: 9}`.
    const bool replaces = isComponent && value.IsMap() && !value["replaces"].IsNull();
    const auto found = std::ranges::find(merged, replaces ? value["replaces"].Text() : key, &ContentNode::Entry::key);
    if (found == merged.end()) {
      // A `remove` that matches nothing is kept too, because it can still act on a template listed
      // earlier in `extends`. One that is left over at the end fails in Build.
      merged.push_back({key, value});
    } else if (value.Is("remove")) {
      merged.erase(found);
    } else if (areChildren || key == "children") {
      // The flag flips at each level: an object holds a map of children, and each entry of that
      // map is an object again.
      found->value = Override(found->value, value, !areChildren);
    } else {
      *found = {key, found->value.OverriddenBy(replaces ? Without(value, "replaces") : value)};
    }
  }
  return changes.WithEntries(std::move(merged));
}

// Resolves every `extends` and every component shorthand in a definition.
ContentNode Expand(const ContentNode& definition, int depth) {
  // Override has to see this word unchanged, and looking up `extends` in it would fail.
  if (definition.Is("remove")) return definition;
  if (depth > kDeepestExtension) definition.Fail("these templates extend each other in a circle");

  ContentNode base;
  // Templates are laid down in the order listed, so a later one wins over an earlier one, and the
  // definition's own entries win over both.
  for (const ContentNode& name : definition["extends"].Items()) {
    const std::string file = TemplateFile(name.Text());
    if (!Content::Exists(file)) name.Fail(fmt::format("there is no template named '{}'", name.Text()));
    base = Override(base, Expand(Content::ReadYaml(file), depth + 1));
  }

  Entries own;
  for (const auto& entry : definition.Entries()) {
    // `abstract` and `shared` are not passed on to whatever extends this definition, and Build
    // would reject all three as unknown keys.
    if (entry.key == "extends" || entry.key == "abstract" || entry.key == "shared") continue;
    ContentNode value = entry.value;
    if (entry.key == "children") {
      Entries children = EntriesOf(value);
      // Nesting alone does not add depth. A template that extends itself through a child is still
      // caught, as each `extends` adds one.
      for (auto& child : children) child.value = Expand(child.value, depth);
      value = value.WithEntries(std::move(children));
    } else if (NamesComponent(entry.key) && !value.Is("remove")) {
      // Written out before the merge, because only two maps merge field by field; a shorthand
      // would wipe out everything the template set.
      value = TypeNamed(entry).fields.Longhand(value);
    }
    own.push_back({entry.key, value});
  }
  return Override(base, definition.WithEntries(std::move(own)));
}

Rect ReadAnchors(const ContentNode& node) {
  static const std::map<std::string, Rect> kNamed = {
      {"center", {{.5, .5}, {.5, .5}}},   {"fill", {{0, 0}, {1, 1}}},      {"top", {{.5, 1}, {.5, 1}}},
      {"bottom", {{.5, 0}, {.5, 0}}},     {"left", {{0, .5}, {0, .5}}},    {"right", {{1, .5}, {1, .5}}},
      {"top-left", {{0, 1}, {0, 1}}},     {"top-right", {{1, 1}, {1, 1}}}, {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}}, {"top-edge", {{0, 1}, {1, 1}}},  {"bottom-edge", {{0, 0}, {1, 0}}},
      {"left-edge", {{0, 0}, {0, 1}}},    {"right-edge", {{1, 0}, {1, 1}}}};
  if (node.IsScalar()) {
    if (!kNamed.contains(node.Text())) node.Fail(fmt::format("there is no anchor named '{}'", node.Text()));
    return kNamed.at(node.Text());
  }
  // A single point serves as both corners, so `[0.5, 1]` equals `top`.
  if (node.Items().size() == 2) return {node.Vector(), node.Vector()};
  const auto numbers = node.Numbers(4);
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

// Four numbers go left, top, right, bottom, with y pointing up. For `[10, 20, 30, 40]` and a pivot
// of 0.5 on both axes, low is (10, 40) and high is (30, 20), so the size delta becomes (-40, -60)
// and the position (-10, 10).
void ApplyMargins(SceneObject& object, const ContentNode& node) {
  const auto sides = node.IsScalar() ? std::vector<float>(4, node.Float()) : node.Numbers(4);
  const Vec2 low{sides[0], sides[3]};
  const Vec2 high{sides[2], sides[1]};
  object.SetSizeDelta(-low - high);
  object.SetLocalPosition(low - (low + high) * object.Pivot());
}

void ReadProperty(SceneObject& object, const std::string& key, const ContentNode& value) {
  if (key == "name") {
    object.name = value.Text();
  } else if (key == "tag") {
    object.tag = value.Text();
  } else if (key == "layer") {
    object.SetLayer(Layer::FromContent(value));
  } else if (key == "active") {
    object.SetActive(value.Bool());
  } else if (key == "static") {
    object.isStatic = value.Bool();
  } else if (key == "position") {
    object.SetLocalPosition(value.Vector());
  } else if (key == "rotation") {
    object.SetLocalRotation(value.Float());
  } else if (key == "scale") {
    object.SetLocalScale(value.Vector());
  } else if (key == "opacity") {
    object.tint.a = value.Float();
  } else if (key == "size") {
    object.SetSizeDelta(value.Vector());
  } else if (key == "anchor") {
    object.SetAnchors(ReadAnchors(value));
    // An anchor brings its own pivot: `top-left` puts it at (0, 1).
    object.SetPivot(object.Anchors().Center());
  } else if (key != "pivot" && key != "margins") {
    // `pivot` and `margins` get past this check because Build applies them itself.
    value.Fail(fmt::format("unknown key '{}'", key));
  }
}

// Fields are read only once the whole tree stands, since they may name any object in it.
using Unread = std::vector<std::pair<Component*, ContentNode>>;

void Build(SceneObject& object, const ContentNode& definition, Unread& unread) {
  for (const auto& entry : definition.Entries()) {
    if (entry.value.Is("remove")) entry.value.Fail(fmt::format("there is no inherited '{}' to remove", entry.key));
    if (NamesComponent(entry.key)) {
      unread.emplace_back(&object.AddComponent(TypeNamed(entry)), entry.value);
    } else if (entry.key != "children") {
      ReadProperty(object, entry.key, entry.value);
    }
  }
  // These two wait for the end of the loop, whatever their order in the file: `anchor` would
  // overwrite the pivot, and the margins are worked out from it and replace size and position.
  if (!definition["pivot"].IsNull()) object.SetPivot(definition["pivot"].Vector());
  if (!definition["margins"].IsNull()) ApplyMargins(object, definition["margins"]);
  for (const auto& [name, child] : definition["children"].Entries()) {
    Build(*SceneObject::Create(name, object), child, unread);
  }
}

}  // namespace

std::string TemplateFile(const std::string& name) {
  // `Zombie` becomes `templates/Zombie.yaml`, while `levels/one` keeps its folder and becomes
  // `levels/one.yaml`.
  return (name.starts_with("levels/") || name.starts_with("scenes/") ? name : "templates/" + name) + ".yaml";
}

Ref<SceneObject> ReadPrototype(const ContentNode& definition, const std::string& name) {
  const Ref<SceneObject> root = SceneObject::Create(name, World::Current().prototypes);
  Unread unread;
  Build(*root, Expand(definition, 0), unread);
  // Every component gets its say, so that one run shows all that is wrong with a file.
  std::string errors;
  for (const auto& [component, node] : unread) {
    try {
      // `enabled` belongs to the component itself and not to its declared fields, so it is applied
      // here and taken out before the read.
      if (!node["enabled"].IsNull()) component->SetEnabled(node["enabled"].Bool());
      component->Type().fields.Read(component, Without(node, "enabled"), &component->Object());
    } catch (const ContentError& error) {
      errors += (errors.empty() ? "" : "\n") + std::string(error.what());
    }
  }
  if (!errors.empty()) throw ContentError(errors);
  // Validation starts only when every component's fields were read without error. Here the first
  // failure ends it, reported at that component's place in the content.
  for (const auto& [component, node] : unread) {
    try {
      component->Validate();
    } catch (const std::invalid_argument& error) {
      node.Fail(fmt::format("{}: {}", component->Type().name, error.what()));
    }
  }
  return root;
}
