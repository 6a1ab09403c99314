/*
 * Loads all content in an empty application and gathers the faults instead of halting at the
 * first. Each piece is read through Try, which turns exceptions into lines of one shared set.
 * CheckContent reads the plain files, then the templates, then the animations, and quits; only
 * with no errors does it list unused art and sounds, which needs everything loaded first.
 */
#include "playtest/check.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/animation/animation_set.h"
#include "engine/audio/sound.h"
#include "engine/content/content_files.h"

namespace playtest {
namespace {

// A fault in a template is met again in all that extend it, so the errors are a set of lines.
void Try(const std::string& what, std::set<std::string>& errors, const std::function<void()>& action) {
  try {
    action();
  } catch (const ContentError& error) {
    // Such an error may hold several lines, which are stored one by one without `what`, so that
    // equal ones merge.
    std::istringstream lines(error.what());
    for (std::string line; std::getline(lines, line);) errors.insert(line);
  } catch (const std::exception& error) {
    errors.insert(fmt::format("{}: {}", what, error.what()));
  }
}

void PrintUnused(std::string_view kind, const std::vector<std::string>& names) {
  if (!names.empty()) fmt::print("{} {} that no content names: {}\n", names.size(), kind, fmt::join(names, " "));
}

}  // namespace

std::vector<Template> LoadAllTemplates(std::set<std::string>& errors) {
  // Called only to make the template known; the loop below does the building.
  for (const std::string& name : Content::ListYaml("templates")) Template::Named(name);
  for (const std::string folder : {"levels", "scenes"}) {
    for (const std::string& name : Content::ListYaml(folder)) Template::Named(folder + "/" + name);
  }
  std::vector<Template> loaded;
  // Reading one may bring more to light.
  for (std::size_t next = 0; next < Template::Known().size();) {
    // Works on a snapshot, since building a template may add to the known ones. With 300 known and
    // 5 more found on the way, the outer loop comes round again for 300 to 304. This needs new
    // ones to be added at the end.
    for (const auto known = Template::Known(); next < known.size(); ++next) {
      Try(known[next].Name(), errors, [&] {
        if (known[next].IsAbstract()) return;
        // Built inactive and destroyed at once. If this throws, the template is not added to the
        // result.
        Instantiate(known[next], {.active = false})->DestroyNow();
        loaded.push_back(known[next]);
      });
    }
  }
  return loaded;
}

void CheckContent(const Options& options) {
  Driver driver(options);
  driver.LaunchEmpty();
  std::set<std::string> errors;
  for (const std::string& name : Content::ListYaml("")) Try(name, errors, [&] { Content::ReadYaml(name + ".yaml"); });
  const std::size_t templates = LoadAllTemplates(errors).size();
  const auto animations = Content::ListYaml("animations");
  for (const std::string& name : animations) {
    Try(name, errors, [&] { AnimationSet::FromContent(ContentNode::Parse(name, name)); });
  }
  // Quitting is tried as well, and before the errors are looked at, so that a fault raised there
  // is reported with the rest.
  Try("a fault", errors, [&] { driver.Quit(); });

  // What a broken file names would only bury the errors.
  if (!errors.empty()) throw Failure(fmt::format("{}\n{} errors", fmt::join(errors, "\n"), errors.size()));
  PrintUnused("sprites", Sprite::Unused());
  PrintUnused("sounds", Sound::Unused());
  fmt::print("{} templates and {} animation sets are sound\n", templates, animations.size());
}

}  // namespace playtest
