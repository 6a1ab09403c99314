#include "game/core/helpers/json.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/content_files.h"

nlohmann::json MyJsonHelper::GetJsonDataFromResourcesFolder(std::string filePath) {
  if (!filePath.ends_with(".json")) filePath += ".json";
  return GetJsonDataFromTextAsset(Content::ReadText(filePath));
}

nlohmann::json MyJsonHelper::GetJsonDataFromTextAsset(const std::optional<std::string>& textFile) {
  return textFile ? nlohmann::json::parse(*textFile) : nlohmann::json();
}

std::string MyJsonHelper::GetJsonTextOfObject(const nlohmann::json& object) { return object.dump(4); }

void MyJsonHelper::SaveJsonTextToFile(const std::filesystem::path& savePath, const std::string& jsonText) {
  std::ofstream file(savePath);
  if (!(file << jsonText).flush()) throw std::runtime_error("cannot write " + savePath.string());
}
