#include "engine/content/content_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/per_run.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

fs::path authoredFolder;
fs::path bakedFolder;
// Files do not change under a running process, so this outlives restarts.
std::map<fs::path, ContentNode> parsed;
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

}  // namespace

void SetFolders(fs::path authored, fs::path baked) {
  authoredFolder = std::move(authored);
  bakedFolder = std::move(baked);
}

fs::path BakedPath(const std::string& path) { return bakedFolder / path; }

void Substitute(const std::string& path, std::string text) { (*substitutes)[path] = std::move(text); }

bool Exists(const std::string& path) {
  return substitutes->contains(path) || parsed.contains(authoredFolder / path) ||
         fs::is_regular_file(authoredFolder / path);
}

std::optional<std::string> ReadText(const std::string& path) {
  if (substitutes->contains(path)) return substitutes->at(path);
  return ReadFile(authoredFolder / path);
}

ContentNode ReadYaml(const std::string& path) {
  if (substitutes->contains(path)) return ContentNode::Parse(substitutes->at(path), path);
  const fs::path file = authoredFolder / path;
  if (!parsed.contains(file)) parsed.emplace(file, ContentNode::Parse(ReadRequiredFile(file), "content/" + path));
  return parsed.at(file);
}

std::string ReadBaked(const std::string& path) { return ReadRequiredFile(BakedPath(path)); }

std::vector<std::string> ListYaml(const std::string& folder) {
  const fs::path root = authoredFolder / folder;
  std::vector<std::string> names;
  if (!fs::is_directory(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() == ".yaml") {
      names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace Content
