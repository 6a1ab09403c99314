#pragma once

#include <string>

#include "engine/content/content_node.h"
#include "engine/core/ref.h"

class SceneObject;

// The path under content/ of the template with this name.
std::string TemplateFile(const std::string& name);

// Builds the tree that an object definition describes, as docs/content.md lays out, where it will never come alive.
Ref<SceneObject> ReadPrototype(const ContentNode& definition, const std::string& name);
