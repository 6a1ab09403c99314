/*
 * Binds a call written in content to its receiver: the read climbs from the target until an object
 * has the method, so a wrong name fails at loading, and the call later goes to the object that was
 * found.
 */
#include "engine/content/method_call.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace {

using value_types::As;

struct MethodCallType final : ValueType {
  void Read(void* value, const ContentNode& node, SceneObject* owner) const override {
    MethodCall& bound = As<MethodCall>(value) = {.target = owner};
    if (node.IsMap()) {
      node.AllowKeys({"call", "argument", "target"});
      // Kept as written, since the method's parameter type decides at the call how it is read.
      bound.argument.authored = node["argument"];
      if (!node["target"].IsNull()) ValueTypeOf<Ref<SceneObject>>().Read(&bound.target, node["target"], owner);
    }
    // A named target is only where the climb starts; its parents are tried as well.
    bound.call = (node.IsMap() ? node["call"] : node).Text();
    while (bound.target && !bound.target->HasMethod(bound.call)) bound.target = bound.target->Parent();
    if (!bound.target) node.Fail(fmt::format("nothing here or above declares the method '{}'", bound.call));
  }

  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    As<MethodCall>(to) = As<MethodCall>(from);
    // Repeated with `copies`, so that a target inside the copied tree can be swapped for its copy.
    ValueTypeOf<Ref<SceneObject>>().Copy(&As<MethodCall>(to).target, &As<MethodCall>(from).target, copies);
  }
};

}  // namespace

void MethodCall::operator()() const {
  if (target) target->Call(call, argument);
}

template <>
const ValueType& ValueTypeOf<MethodCall>() {
  static constexpr MethodCallType type;
  return type;
}
