/*
 * Loads JSON from packaged content or from loose text, and writes it back out. Content paths go
 * through ReadText and then GetJsonDataFromTextAsset, where absent text becomes null.
 */
#include "game/core/helpers/json.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/content_files.h"
#include "engine/core/math.h"

nlohmann::json MyJsonHelper::GetJsonDataFromResourcesFolder(std::string filePath) {
  if (!filePath.ends_with(".json")) filePath += ".json";
  return GetJsonDataFromTextAsset(Content::ReadText(filePath));
}

nlohmann::json MyJsonHelper::GetJsonDataFromTextAsset(const std::optional<std::string>& textFile) {
  return textFile ? nlohmann::json::parse(*textFile) : nlohmann::json();
}

nlohmann::json MyJsonHelper::ParseUntrusted(std::string_view text, bool allowExceptions) {
  constexpr int kDeepest = 32;
  // The parser calls this for each piece it reads, and a false return drops that piece. Only
  // numbers beyond 2147483647 either way are rewritten, so 3000000000 is but 2.5 keeps its
  // fraction.
  const auto tame = [](int depth, nlohmann::json::parse_event_t, nlohmann::json& value) {
    if (value.is_number() && std::abs(value.get<double>()) > std::numeric_limits<int>::max()) {
      value = TruncateToInt(value.get<double>());
    }
    return depth <= kDeepest;
  };
  return nlohmann::json::parse(text, tame, allowExceptions);
}

// The library throws here if a string in the object is not valid UTF-8.
std::string MyJsonHelper::GetJsonTextOfObject(const nlohmann::json& object) { return object.dump(4); }

void MyJsonHelper::SaveJsonTextToFile(const std::filesystem::path& savePath, const std::string& jsonText) {
  std::ofstream file(savePath);
  // Flushing before the test brings out errors that would otherwise pass unnoticed when the stream
  // closes.
  if (!(file << jsonText).flush()) throw std::runtime_error("cannot write " + savePath.string());
}
