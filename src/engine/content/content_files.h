#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/content_node.h"

// Finds authored files by their path under content/, and baked ones by their path under the bake's output.
namespace Content {

void SetFolders(std::filesystem::path authored, std::filesystem::path baked);
std::filesystem::path BakedPath(const std::string& path);

// Stands in for a file until the application ends, so that a test can bring its own small scene or table.
void Substitute(const std::string& path, std::string text);

bool Exists(const std::string& path);
// Empty when there is no such file.
std::optional<std::string> ReadText(const std::string& path);
// Parsed once. Throws a ContentError when the file is missing or malformed.
ContentNode ReadYaml(const std::string& path);
// Throws a ContentError when the file is missing.
std::string ReadBaked(const std::string& path);

// The YAML files below a folder, sorted, as paths from that folder without the ending.
std::vector<std::string> ListYaml(const std::string& folder);

// Parses the templates, animations and scenes of that folder on another thread, for as long as the result is kept, so
// that no frame has to.
[[nodiscard]] std::jthread ReadAhead(std::filesystem::path authored);

}  // namespace Content
