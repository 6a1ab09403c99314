/*
 * Turns paths into text or parsed nodes, from the authored folder or the baked one. ReadText and
 * ReadYaml look among the substitutes first and then at the files. Parsed files stay in a cache
 * that ReadAhead fills from its own thread, hence the mutex; substitutes bypass that cache.
 * SetFolders has to come before the reads that use the two folders, while ReadAhead is handed its
 * folder and touches neither.
 */
#include "engine/content/content_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/per_run.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

fs::path authoredFolder;
fs::path bakedFolder;
// Files do not change under a running process, so this outlives restarts.
std::map<std::string, ContentNode> parsed;
std::mutex parsedMutex;
PerRun<std::map<std::string, std::string>> substitutes;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || !fs::is_regular_file(path)) return std::nullopt;
  return (std::ostringstream() << file.rdbuf()).str();
}

std::string ReadRequiredFile(const fs::path& path) {
  auto text = ReadFile(path);
  if (!text) throw ContentError(fmt::format("{}: the file is missing or unreadable", path.string()));
  return std::move(*text);
}

std::optional<ContentNode> AlreadyParsed(const fs::path& file) {
  const std::scoped_lock lock(parsedMutex);
  const auto found = parsed.find(file.native());
  return found == parsed.end() ? std::nullopt : std::optional(found->second);
}

ContentNode Parsed(const fs::path& folder, const std::string& path) {
  // The joined path is the cache key as it is spelled, so ReadAhead only helps if its folder is
  // written like the one given to SetFolders.
  const fs::path file = folder / path;
  if (const auto known = AlreadyParsed(file)) return *known;
  const ContentNode node = ContentNode::Parse(ReadRequiredFile(file), "content/" + path);
  // Parsing ran without the lock, so two threads may have parsed the same file. emplace keeps the
  // first result, and both callers get that one.
  const std::scoped_lock lock(parsedMutex);
  return parsed.emplace(file.native(), node).first->second;
}

std::vector<std::string> YamlNamesUnder(const fs::path& root) {
  std::vector<std::string> names;
  if (!fs::is_directory(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() == ".yaml") {
      // `enemies/boss.yaml` below the root becomes `enemies/boss`.
      names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(names);
  return names;
}

}  // namespace

void SetFolders(fs::path authored, fs::path baked) {
  authoredFolder = std::move(authored);
  bakedFolder = std::move(baked);
}

fs::path BakedPath(const std::string& path) { return bakedFolder / path; }

void Substitute(const std::string& path, std::string text) { (*substitutes)[path] = std::move(text); }

bool Exists(const std::string& path) {
  return substitutes->contains(path) || AlreadyParsed(authoredFolder / path) ||
         fs::is_regular_file(authoredFolder / path);
}

std::optional<std::string> ReadText(const std::string& path) {
  if (substitutes->contains(path)) return substitutes->at(path);
  return ReadFile(authoredFolder / path);
}

ContentNode ReadYaml(const std::string& path) {
  if (substitutes->contains(path)) return ContentNode::Parse(substitutes->at(path), path);
  return Parsed(authoredFolder, path);
}

std::jthread ReadAhead(fs::path authored) {
  return std::jthread([authored](std::stop_token stop) {
    // An exception that left the thread would end the process. The first bad file ends the whole
    // pass, and those after it are parsed when they are asked for.
    try {
      for (const std::string folder : {"templates", "animations", "scenes"}) {
        for (const std::string& name : YamlNamesUnder(authored / folder)) {
          // A jthread asks for a stop and joins when it is destroyed; checking before each file
          // keeps that wait short.
          if (stop.stop_requested()) return;
          Parsed(authored, folder + "/" + name + ".yaml");
        }
      }
    } catch (const std::exception&) {
      // Whoever needs that file meets the same error, and can report it.
    }
  });
}

std::string ReadBaked(const std::string& path) { return ReadRequiredFile(BakedPath(path)); }

std::vector<std::string> ListYaml(const std::string& folder) { return YamlNamesUnder(authoredFolder / folder); }

}  // namespace Content
