#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

// Every T of the current scene and the persistent objects, oldest first. T may be a base class or an interface.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Component*> matches;
  for (const auto& ofType : World::Current().Index()) {
    if (ofType.empty() || !ofType.front()->CastTo<T>()) continue;
    for (Component* component : ofType) {
      if (inactive == Inactive::Include || component->Object().IsActiveInHierarchy()) matches.push_back(component);
    }
  }
  std::sort(matches.begin(), matches.end(), [](Component* a, Component* b) { return a->Id() < b->Id(); });
  std::vector<Ref<T>> found;
  found.reserve(matches.size());
  for (Component* component : matches) found.emplace_back(component->CastTo<T>(), component->HandleKey());
  return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  const auto found = FindAll<T>(inactive);
  return found.empty() ? Ref<T>() : found.front();
}

// Active objects with this tag, in tree order. It walks the tree, so keep the answer.
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
Ref<SceneObject> FindWithTag(std::string_view tag);
