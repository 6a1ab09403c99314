/*
 * Gives each C++ field type a stateless handler that reads it from content, copies it between
 * objects and exposes it as text or as nested views. The general Kind handles plain values,
 * enumerations and types with FromContent; the specialisations handle records, handles, lists,
 * optionals and maps. Containers go back to ValueTypeOf for what they hold, so nested types such
 * as a list of optional records need no code of their own. Values travel as void pointers, so a
 * caller must pair each one with the ValueType of its real type.
 */
#pragma once

// The ValueType of each kind of field. Include "engine/content/fields.h" rather than this.

#include "engine/content/fields.h"

namespace value_types {

void ReadPlain(bool& value, const ContentNode& node);
void ReadPlain(int& value, const ContentNode& node);
void ReadPlain(float& value, const ContentNode& node);
void ReadPlain(std::string& value, const ContentNode& node);
void ReadPlain(Vec2& value, const ContentNode& node);
void ReadPlain(Vec3& value, const ContentNode& node);
void ReadPlain(Color& value, const ContentNode& node);
int ReadEnum(const EnumTable& table, const ContentNode& node);
std::string NumberText(double number);
// As content writes it: "#rrggbb", with "aa" after it when it is not opaque.
std::string ColorText(const Color& color);

// The named object, or the first of its components, that `accepts`.
Referent* Resolve(const ContentNode& node, SceneObject* owner, bool (*accepts)(Referent*), const std::type_info& type);
ValueView MemberOf(const Referent* target, std::string_view name);

// The cast is unchecked: T must be the type that the pointer was made from.
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}

template <class T>
struct Kind final : ValueType {
  void Read(void* value, const ContentNode& node, SceneObject*) const override {
    if constexpr (std::is_enum_v<T>) {
      As<T>(value) = static_cast<T>(ReadEnum(EnumTableOf(T{}), node));
    } else if constexpr (requires { T::FromContent(node); }) {
      // Null content never reaches FromContent: a Template field left null becomes the empty
      // template instead of failing on a missing name.
      As<T>(value) = node.IsNull() ? T{} : T::FromContent(node);
    } else {
      ReadPlain(As<T>(value), node);
    }
  }
  // Plain assignment that ignores the map of copies, so a copied Template still shares its Source.
  void Copy(void* to, const void* from, const CopyMap&) const override { As<T>(to) = As<T>(from); }
  std::string Text(const void* value) const override {
    const T& typed = As<T>(value);
    if constexpr (std::is_enum_v<T>) return EnumName(typed);
    // Must come before the arithmetic case, because bool is arithmetic too and would be written as
    // a number.
    if constexpr (std::is_same_v<T, bool>) return typed ? "true" : "false";
    if constexpr (std::is_arithmetic_v<T>) return NumberText(typed);
    if constexpr (std::is_same_v<T, std::string>) return typed;
    if constexpr (std::is_same_v<T, Color>) return ColorText(typed);
    // Serves types such as Template, which are shown by name. A type that fits no case gives empty
    // text.
    if constexpr (requires { std::string(typed.Name()); }) return std::string(typed.Name());
    return {};
  }
};

template <class T>
  requires requires(T record, Fields fields) { record.Describe(fields); }
// The fields are declared once per T, on a throwaway sample, and then serve every record of that
// type. Describe must therefore declare the same fields whatever the record holds, and T must be
// default-constructible.
struct Kind<T> final : ValueType {
  static const Fields& Declared() {
    static const Fields declared = [] {
      T sample{};
      Fields fields(&sample);
      sample.Describe(fields);
      return fields;
    }();
    return declared;
  }
  void Read(void* value, const ContentNode& node, SceneObject* owner) const override {
    Declared().Read(value, node, owner);
  }
  void Copy(void* to, const void* from, const CopyMap& copies) const override { Declared().Copy(to, from, copies); }
  ValueView Member(const void* value, std::string_view name) const override { return Declared().View(value, name); }
};

template <class T>
struct Kind<Ref<T>> final : ValueType {
  void Read(void* value, const ContentNode& node, SceneObject* owner) const override {
    // Captures nothing, so that it converts to the plain function pointer that Resolve takes.
    const auto accepts = [](Referent* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    As<Ref<T>>(value) = dynamic_cast<T*>(Resolve(node, owner, accepts, typeid(T)));
  }
  // A handle whose target was copied too is pointed at the copy; a handle to anything else keeps
  // its target. So a copied object that refers to its own child refers to the new child, not the
  // old one.
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    const auto copy = copies.find(Target(from));
    As<Ref<T>>(to) = copy == copies.end() ? As<Ref<T>>(from) : Ref<T>(dynamic_cast<T*>(copy->second));
  }
  ValueView Member(const void* value, std::string_view name) const override { return MemberOf(Target(value), name); }
  Referent* Target(const void* value) const override { return dynamic_cast<Referent*>(As<Ref<T>>(value).Get()); }
};

template <class T>
struct Kind<std::vector<T>> final : ValueType {
  using List = std::vector<T>;

  void Read(void* value, const ContentNode& node, SceneObject* owner) const override {
    // Content replaces the list rather than adding to it: two items read over a default of five
    // leave two. The full size is set first, so no element moves while it is being read.
    List& list = As<List>(value) = List(node.Items().size());
    for (std::size_t i = 0; i < list.size(); ++i) ValueTypeOf<T>().Read(&list[i], node.Items()[i], owner);
  }
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    // The target is replaced before the elements are read, so `from` and `to` must be different
    // lists.
    List& list = As<List>(to) = List(As<List>(from).size());
    for (std::size_t i = 0; i < list.size(); ++i) ValueTypeOf<T>().Copy(&list[i], &As<List>(from)[i], copies);
  }
  std::string Text(const void* value) const override { return std::to_string(As<List>(value).size()); }
  ValueView Element(const void* value, std::size_t index) const override {
    return index < As<List>(value).size() ? ValueView{&As<List>(value)[index], &ValueTypeOf<T>()} : ValueView{};
  }
};

template <class T>
struct Kind<std::optional<T>> final : ValueType {
  using Maybe = std::optional<T>;

  void Read(void* value, const ContentNode& node, SceneObject* owner) const override {
    As<Maybe>(value).reset();
    // Null means absent. For anything else a default T is made in place first, so fields that the
    // content leaves out can keep their defaults.
    if (!node.IsNull()) ValueTypeOf<T>().Read(&As<Maybe>(value).emplace(), node, owner);
  }
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    As<Maybe>(to).reset();
    if (As<Maybe>(from)) ValueTypeOf<T>().Copy(&As<Maybe>(to).emplace(), &*As<Maybe>(from), copies);
  }
};

template <class Key, class T>
struct Kind<std::map<Key, T>> final : ValueType {
  using Table = std::map<Key, T>;

  void Read(void* value, const ContentNode& node, SceneObject* owner) const override {
    As<Table>(value).clear();
    for (const auto& [key, item] : node.Entries()) {
      // The key is read as a Key from a node carrying its text, so a map can be keyed by an
      // enumeration. Entries whose keys read alike share one item, and the later is read over the
      // earlier.
      ValueTypeOf<T>().Read(&As<Table>(value)[ReadValue<Key>(item.WithText(key))], item, owner);
    }
  }
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    As<Table>(to).clear();
    // Only the items go through their ValueType; keys are carried over unchanged.
    for (const auto& [key, item] : As<Table>(from)) ValueTypeOf<T>().Copy(&As<Table>(to)[key], &item, copies);
  }
};

}  // namespace value_types

template <class T>
const ValueType& ValueTypeOf() {
  // One constant object per type, so its address stays valid for the views that point to it.
  static constexpr value_types::Kind<T> kind;
  return kind;
}
