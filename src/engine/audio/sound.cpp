/*
 * Hands out sounds as pointers into one process-wide table, which is built from the baked index
 * the first time a name is looked up or the unused ones are listed. Copies of a Sound share its
 * entry, and with it the mark that it was asked for and the samples, which are opened on first
 * need and then kept.
 */
#include "engine/audio/sound.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/content_files.h"
#include "platform/sound.h"

struct Sound::Data {
  std::string name;
  std::string file;
  float length = 0;
  bool isUsed = false;
  std::optional<platform::Sound> samples;
};

namespace {

// What the bake wrote. It does not change under a running process, so it outlives restarts.
std::map<std::string, Sound::Data>& Index() {
  // The map is filled once and keeps its entries from then on, so the pointers that sounds hold
  // into it stay valid.
  static auto index = [] {
    std::map<std::string, Sound::Data> sounds;
    const auto json = nlohmann::json::parse(Content::ReadBaked("sounds/index.json"));
    for (const auto& [name, sound] : json.items()) sounds[name] = {name, sound.at("file"), sound.at("length")};
    return sounds;
  }();
  return index;
}

}  // namespace

Sound Sound::Named(const std::string& name) {
  Sound sound;
  if (const auto found = Index().find(name); found != Index().end()) {
    sound.data = &found->second;
    sound.data->isUsed = true;
  }
  return sound;
}

Sound Sound::FromContent(const ContentNode& node) {
  const Sound sound = Named(node.Text());
  if (!sound) node.Fail(fmt::format("there is no sound named '{}'", node.Text()));
  return sound;
}

std::vector<std::string> Sound::Unused() {
  std::vector<std::string> names;
  for (const auto& [name, sound] : Index()) {
    if (!sound.isUsed) names.push_back(name);
  }
  return names;
}

std::string Sound::Name() const { return data ? data->name : ""; }

float Sound::Length() const { return data ? data->length : 0; }

// The sound must not be empty: unlike Name and Length, this reads the data without a check.
const platform::Sound& Sound::Samples() const {
  if (!data->samples) data->samples.emplace(Content::BakedPath(data->file));
  return *data->samples;
}
