#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// The readers give null when there is no such text, and throw when it is malformed.
namespace MyJsonHelper {

// A path under content/, with or without its ".json".
nlohmann::json GetJsonDataFromResourcesFolder(std::string filePath);
nlohmann::json GetJsonDataFromTextAsset(const std::optional<std::string>& textFile);

// Indented.
std::string GetJsonTextOfObject(const nlohmann::json& object);
// Throws when the file cannot be written.
void SaveJsonTextToFile(const std::filesystem::path& savePath, const std::string& jsonText);

}  // namespace MyJsonHelper
