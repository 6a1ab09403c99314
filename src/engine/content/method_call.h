#pragma once

#include <string>

#include "engine/content/fields.h"

// A call that content binds to a button or the like: `OnPauseClick`, or `{call: Select, argument: 2, target: Shop}`.
// Without a target it goes to the nearest object, from its own upwards, that has such a method.
struct MethodCall {
  std::string call;
  Argument argument;
  Ref<SceneObject> target;

  void operator()() const;
};

template <>
const ValueType& ValueTypeOf<MethodCall>();
