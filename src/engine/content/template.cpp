/*
 * Keeps one shared Source record per template and builds its prototype when the template is first
 * dereferenced. Named and FromContent find or add records in the per-run Library, and copies of a
 * Template point at the same Source, so a prototype built through one of them serves the rest.
 */
#include "engine/content/template.h"

#include <fmt/core.h>

#include <map>

#include "engine/content/content_files.h"
#include "engine/content/object_reader.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

struct Template::Source {
  std::string name;
  // Null for a template that has a file of its own.
  ContentNode writtenInPlace;
  Ref<SceneObject> prototype;

  ContentNode Definition() const {
    return writtenInPlace.IsNull() ? Content::ReadYaml(TemplateFile(name)) : writtenInPlace;
  }
};

struct Template::Library {
  std::map<std::string, Template> byName;
  std::vector<Template> all;

  Template Add(std::string name, ContentNode writtenInPlace) {
    Template added;
    added.source = std::make_shared<Source>(Source{name, std::move(writtenInPlace)});
    byName[name] = added;
    return all.emplace_back(added);
  }
};

Template::Library& Template::TheLibrary() {
  static PerRun<Library> library;
  return *library;
}

Template Template::Named(const std::string& name) {
  Library& library = TheLibrary();
  if (const auto found = library.byName.find(name); found != library.byName.end()) return found->second;
  // A name without a file is not remembered, so it is looked for again when next asked for.
  return Content::Exists(TemplateFile(name)) ? library.Add(name, {}) : Template();
}

Template Template::FromContent(const ContentNode& node) {
  // The suffix is the number of templates known so far, so two objects written at the same place
  // still get different names.
  if (node.IsMap()) return TheLibrary().Add(fmt::format("{}#{}", node.Place(), TheLibrary().all.size()), node);
  const Template named = Named(node.Text());
  if (!named) node.Fail(fmt::format("there is no template named '{}'", node.Text()));
  return named;
}

std::vector<Template> Template::Known() { return TheLibrary().all; }

// Asks the definition, not the prototype, so the question never builds a tree.
bool Template::IsAbstract() const { return source && source->Definition()["abstract"].Is("true"); }

const std::string& Template::Name() const {
  static const std::string kNone;
  return source ? source->name : kNone;
}

SceneObject& Template::operator*() const {
  if (!source) throw std::logic_error("an empty template was used");
  // If reading throws, the prototype stays empty and the next use tries again.
  if (!source->prototype) {
    // "enemies/dog" gives "dog". Without a slash, rfind returns npos, which plus 1 wraps to 0 and
    // keeps the whole name.
    source->prototype = ReadPrototype(source->Definition(), source->name.substr(source->name.rfind('/') + 1));
  }
  return *source->prototype;
}
