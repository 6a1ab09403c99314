#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// The readers give null when there is no such text, and throw when it is malformed.
namespace MyJsonHelper {

// A path under content/, with or without its ".json".
nlohmann::json GetJsonDataFromResourcesFolder(std::string filePath);
nlohmann::json GetJsonDataFromTextAsset(const std::optional<std::string>& textFile);

// For text from the save, the settings or the network. The library overflows on a huge number and on deep nesting, so
// numbers are held to the range of an int and whatever lies very deep is left out. Malformed text throws, or else
// gives a discarded value.
nlohmann::json ParseUntrusted(std::string_view text, bool allowExceptions = true);

// Indented.
std::string GetJsonTextOfObject(const nlohmann::json& object);
// Throws when the file cannot be written.
void SaveJsonTextToFile(const std::filesystem::path& savePath, const std::string& jsonText);

}  // namespace MyJsonHelper
