#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/core/ref.h"

class SceneObject;

// An authored object that is copied into the scene by Instantiate. Its file is read on first use into a prototype: a
// tree like any other, except that it never comes alive. In content, a template field holds the template's name or the
// object itself, written in place.
class Template {
 public:
  Template() = default;
  // "enemies/dog" is content/templates/enemies/dog.yaml; "levels/..." and "scenes/..." lie directly under content/.
  // Empty when there is no such file.
  static Template Named(const std::string& name);
  static Template FromContent(const ContentNode& node);
  static Template FromText(const std::string& yaml) { return FromContent(ContentNode::Parse(yaml, "text")); }

  // Every template that has been named or written in place so far in this run, oldest first.
  static std::vector<Template> Known();
  // Whether its file is marked as existing only to be extended.
  bool IsAbstract() const;

  explicit operator bool() const { return source != nullptr; }
  const std::string& Name() const;
  // The prototype. Throws when the template is empty or its content is wrong.
  SceneObject& operator*() const;
  SceneObject* operator->() const { return &**this; }

  bool operator==(const Template&) const = default;
  // Templates are ordered by name, so that they can be keys.
  bool operator<(const Template& other) const { return Name() < other.Name(); }

 private:
  struct Source;
  struct Library;
  static Library& TheLibrary();

  std::shared_ptr<Source> source;
};
