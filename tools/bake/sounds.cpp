/*
 * Bakes music and sound effects in two rounds of queued jobs. The first round turns each source
 * file into orders, which name a sound, carry the text its cache key is made from and hold a
 * function that renders it. The second fulfils each order through the cache, publishes the Ogg
 * file and fills in that sound's entry of the index. The rounds must stay apart, because the
 * second keeps references into vectors that the first is still filling.
 */
#include "bake/sounds.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/recipe.h"
#include "bake/score.h"

namespace bake {
namespace {

using nlohmann::json;

// Part of every cache key: raise it when the same source should bake differently.
constexpr int kRevision = 3;
// Not part of an order's inputs, so a new value here reaches music already in the cache only when
// kRevision is raised.
constexpr double kMusicDecibels = -29;
constexpr double kMusicLoudnessSeconds = 3;

// A sound to be made. `inputs` is all that it depends on.
struct Order {
  std::string name;
  std::string source;
  std::string inputs;
  bool music = false;
  bool loops = false;
  std::function<Audio()> render;
};

Order OrderMusic(const fs::path& folder, const fs::path& source) {
  const std::string abc = ReadFile(source);
  const std::optional<double> loop = LoopSeconds(abc);
  const auto render = [abc, loop] {
    Audio audio = RenderScore(abc);
    if (loop) {
      audio.FoldIntoLoop(*loop);
    } else {
      audio.TrimSilence();
    }
    audio.SetLoudness(kMusicDecibels, kMusicLoudnessSeconds);
    return audio;
  };
  return {"music/" + NameWithin(folder, source), source, abc, true, loop.has_value(), render};
}

std::vector<Order> OrderEffects(const fs::path& folder, const fs::path& source) {
  const fs::path shared = folder / "_shared.yaml";
  // The shared file can itself be the source, and is then parsed without a shared text of its own.
  const std::string sharedText = source != shared && fs::exists(shared) ? ReadFile(shared) : "";
  std::vector<Order> orders;
  for (const auto& named : ParseRecipes(ReadFile(source), sharedText)) {
    const Recipe& recipe = named.second;
    // The recipe is copied into the function, since the parsed map is gone by the time the second
    // round renders.
    orders.push_back({NameWithin(folder, source) + "/" + named.first, source.string() + ": " + named.first,
                      fmt::format("{} {} {}", recipe.loudness, recipe.loop, recipe.layer.Fingerprint()), false,
                      recipe.loop > 0, [recipe] { return recipe.Render(); }});
  }
  return orders;
}

// Publishes the sound and returns its entry in the index.
json Fulfil(Bakery& bakery, const Order& order) {
  const fs::path entry =
      bakery.cache.Get(fmt::format("sound {} {}", kRevision, order.inputs), [&](const fs::path& draft) {
        const Audio audio = order.render();
        audio.Encode(draft / "sound.ogg", order.loops);
        // The length is cached beside the sound, so that the index can be written without decoding
        // it: 1.23456 seconds are kept as 1.235.
        WriteFile(draft / "length", json(std::round(audio.Seconds() * 1000) / 1000).dump());
      });
  const std::string file = (order.music ? "" : "sounds/") + order.name + ".ogg";
  bakery.Publish(file, entry / "sound.ogg");
  json description{{"file", file}, {"length", json::parse(ReadFile(entry / "length"))}};
  if (order.music) description["music"] = true;
  return description;
}

}  // namespace

void BakeSounds(Bakery& bakery) {
  const fs::path music = bakery.content / "music", sounds = bakery.content / "sounds";
  std::map<fs::path, std::vector<Order>> orders;
  for (const fs::path& source : FindFiles(music, ".abc")) {
    // A map's elements stay where they are as others are added, so each job can hold a reference
    // to its own.
    bakery.Queue(source, [&music, source, &ordered = orders[source]] { ordered = {OrderMusic(music, source)}; });
  }
  for (const fs::path& source : FindFiles(sounds, ".yaml")) {
    bakery.Queue(source, [&sounds, source, &ordered = orders[source]] { ordered = OrderEffects(sounds, source); });
  }
  bakery.RunQueued();

  std::map<std::string, json> index;
  for (const auto& [source, ordered] : orders) {
    for (const Order& order : ordered) {
      bakery.Queue(order.source, [&bakery, &order, &entry = index[order.name]] { entry = Fulfil(bakery, order); });
    }
  }
  bakery.RunQueued();

  // An entry is made when its job is queued, and stays null if the job never fills it.
  std::erase_if(index, [](const auto& entry) { return entry.second.is_null(); });
  bakery.PublishText("sounds/index.json", json(index).dump(1));
}

}  // namespace bake
