/*
 * Reads, copies and inspects objects through a table of their declared members. Add stores each
 * member as a byte offset from the sample object, along with its ValueType, so one table serves
 * other objects of the same type. Read, Copy and View add the offset to an object's address and
 * leave the typed work to the ValueType. The helpers at the end handle single values: plain ones,
 * enumerations, and references found by name.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

// The name is kept as a view, so it has to outlive the table, as a string literal does. Objects
// passed in later must be of the sample's type, or the offsets land elsewhere.
void Fields::Add(const char* name, const void* member, const ValueType& type, Use use) {
  fields.push_back({name, static_cast<const std::byte*>(member) - sample, &type, use});
}

// With `clip` declared first, the node `hit` becomes `{clip: hit}`. Declaring another field ahead
// of it would change what existing shorthand sets.
ContentNode Fields::Longhand(const ContentNode& node) const {
  if (node.IsMap()) return node;
  if (node.IsNull()) return node.WithEntries({});
  if (fields.empty()) node.Fail("this has no fields to set");
  return node.WithEntries({{std::string(fields.front().name), node}});
}

void Fields::Read(void* object, const ContentNode& node, SceneObject* owner) const {
  const ContentNode map = Longhand(node);
  for (const auto& [name, value] : map.Entries()) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    // A State field is refused just like a misspelt name.
    if (field == fields.end() || field->use == Use::State) value.Fail(fmt::format("unknown field '{}'", name));
    field->type->Read(static_cast<std::byte*>(object) + field->offset, value, owner);
  }
  // A required field that is present but null counts as missing. Optional fields that the map
  // leaves out keep the value the object had.
  for (const Field& field : fields) {
    if (field.use == Use::Required && map[field.name].IsNull()) {
      map.Fail(fmt::format("the field '{}' is required", field.name));
    }
  }
}

void Fields::Copy(void* to, const void* from, const CopyMap& copies) const {
  for (const Field& field : fields) {
    if (field.use == Use::State) continue;
    field.type->Copy(static_cast<std::byte*>(to) + field.offset, static_cast<const std::byte*>(from) + field.offset,
                     copies);
  }
}

// State fields can be viewed too, unlike in Read and Copy.
ValueView Fields::View(const void* object, std::string_view name) const {
  const auto field = std::ranges::find(fields, name, &Field::name);
  return field == fields.end() ? ValueView{}
                               : ValueView{static_cast<const std::byte*>(object) + field->offset, field->type};
}

const Fields::Callable* Fields::FindMethod(std::string_view name) const {
  const auto found = methods.find(name);
  return found == methods.end() ? nullptr : &found->second;
}

namespace value_types {

void ReadPlain(bool& value, const ContentNode& node) { value = node.Bool(); }
void ReadPlain(int& value, const ContentNode& node) { value = node.Int(); }
void ReadPlain(float& value, const ContentNode& node) { value = node.Float(); }
// Text would fail on null, so this lets a key with nothing after it mean an empty string.
void ReadPlain(std::string& value, const ContentNode& node) { value = node.IsNull() ? "" : node.Text(); }
void ReadPlain(Vec2& value, const ContentNode& node) { value = node.Vector(); }
void ReadPlain(Color& value, const ContentNode& node) { value = node.ToColor(); }

void ReadPlain(Vec3& value, const ContentNode& node) {
  const auto numbers = node.Numbers(3);
  value = {numbers[0], numbers[1], numbers[2]};
}

int ReadEnum(const EnumTable& table, const ContentNode& node) {
  if (const auto value = table.ValueOf(node.Text())) return *value;
  node.Fail(fmt::format("'{}' is not one of {}", node.Text(), fmt::join(table.names, ", ")));
}

// Ten significant digits hold a 32-bit int in full, such as 2147483647.
std::string NumberText(double number) { return fmt::format("{:.10g}", number); }

std::string ColorText(const Color& color) {
  // Without the clamp, a channel of 2 would become 510 and print as three digits, `1fe`. A channel
  // of 0.5 rounds to 128 and prints as `80`.
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  std::string text = fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
  if (color.a < 1) text += fmt::format("{:02x}", channel(color.a));
  return text;
}

// Null gives no referent, but a name that leads nowhere is an error, and without an owner no name
// can be found. The object itself is tried before its components, and the first one accepted wins.
Referent* Resolve(const ContentNode& node, SceneObject* owner, bool (*accepts)(Referent*), const std::type_info& type) {
  if (node.IsNull()) return nullptr;
  const Ref<SceneObject> object = owner ? owner->FindNearest(node.Text()) : nullptr;
  if (!object) node.Fail(fmt::format("there is no object named '{}'", node.Text()));
  if (accepts(object.Get())) return object.Get();
  for (const auto& component : object->Components()) {
    if (accepts(component.get())) return component.get();
  }
  node.Fail(fmt::format("'{}' has no {}", object->name, TypeName(type)));
}

ValueView MemberOf(const Referent* target, std::string_view name) {
  // The cast gives null for a target that is null or no component, and the view is then empty.
  const auto* component = dynamic_cast<const Component*>(target);
  return component ? component->Type().fields.View(component, name) : ValueView{};
}

}  // namespace value_types
