#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"

class Component;
class SceneObject;
class ValueType;

// For each object and component of a tree that is being copied, its copy.
using CopyMap = std::unordered_map<const Referent*, Referent*>;

// A look at one declared value, for tools. An empty view is the answer to a name or index that is not there.
struct ValueView {
  const void* value = nullptr;
  const ValueType* type = nullptr;

  explicit operator bool() const { return type != nullptr; }
};

// What the engine can do with one C++ type that appears in a declared field.
class ValueType {
 public:
  // `owner` is the object from which names of other objects are looked up; null outside a template.
  virtual void Read(void* value, const ContentNode& node, SceneObject* owner) const = 0;
  virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;

  // A plain value as text; for a list, its length.
  virtual std::string Text(const void*) const { return {}; }
  virtual ValueView Member(const void*, std::string_view) const { return {}; }
  virtual ValueView Element(const void*, std::size_t) const { return {}; }
  virtual Referent* Target(const void*) const { return nullptr; }

 protected:
  ~ValueType() = default;
};

template <class T>
const ValueType& ValueTypeOf();

// Reads any type that a field may have.
template <class T>
T ReadValue(const ContentNode& node) {
  T value{};
  ValueTypeOf<T>().Read(&value, node, nullptr);
  return value;
}

// The argument of a call by name: written in content, or any value handed over by code.
struct Argument {
  ContentNode authored;
  std::any value;

  template <class T>
  T Get() const {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
      if (!value.has_value()) return authored.IsNull() ? T{} : ReadValue<T>(authored);
    }
    return std::any_cast<T>(value);
  }
};

// What a component or a plain record declares of itself, once, in its Describe:
//
//   void ZombieWave::Describe(Fields& fields) {
//     AbstractFSMBehaviour::Describe(fields);
//     fields.Optional("warningMessage", warningMessage);
//     fields.Required("subWaves", subWaves);
//     fields.Method("StopWave", &ZombieWave::StopWave);
//   }
//
// The declaration serves loading, copying, checking, frame events, button bindings and the scripted player. Only
// members of the described object itself may be declared, and only what is declared is copied by Instantiate.
//
// A field may be a bool, number, string, Vec2, Vec3, Color, enumeration with ENUM_NAMES, Ref, record with a Describe,
// a type with `static T FromContent(const ContentNode&)`, or a vector, optional or map of these.
class Fields {
 public:
  using Callable = std::function<void(Component&, const Argument&)>;

  // Members are remembered by their distance from `sample`, which is the object being described.
  explicit Fields(const void* sample) : sample(static_cast<const std::byte*>(sample)) {}

  template <class T>
  void Optional(const char* name, T& member) {
    Add(name, &member, ValueTypeOf<T>(), Use::Optional);
  }
  template <class T>
  void Required(const char* name, T& member) {
    Add(name, &member, ValueTypeOf<T>(), Use::Required);
  }
  // Run-time state that scripts may read. It is neither authored nor copied.
  template <class T>
  void State(const char* name, T& member) {
    Add(name, &member, ValueTypeOf<T>(), Use::State);
  }

  // Makes a method callable by frame events, buttons, CallLater and SceneObject::Call.
  template <class Class, class Result>
  void Method(const char* name, Result (Class::*method)()) {
    methods[name] = [method](Component& self, const Argument&) { (static_cast<Class&>(self).*method)(); };
  }
  template <class Class, class Result, class Parameter>
  void Method(const char* name, Result (Class::*method)(Parameter)) {
    methods[name] = [method](Component& self, const Argument& argument) {
      (static_cast<Class&>(self).*method)(argument.Get<std::remove_cvref_t<Parameter>>());
    };
  }

  // A node that is not a map is shorthand for the first field.
  ContentNode Longhand(const ContentNode& node) const;
  void Read(void* object, const ContentNode& node, SceneObject* owner) const;
  void Copy(void* to, const void* from, const CopyMap& copies) const;
  ValueView View(const void* object, std::string_view name) const;
  const Callable* FindMethod(std::string_view name) const;

 private:
  enum class Use { Optional, Required, State };
  struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    const ValueType* type;
    Use use;
  };

  void Add(const char* name, const void* member, const ValueType& type, Use use);

  const std::byte* sample;
  std::vector<Field> fields;
  std::map<std::string, Callable, std::less<>> methods;
};

#include "engine/content/value_types.h"
