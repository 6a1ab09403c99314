/*
 * Renders each SVG under art/ to sprite pictures and gathers their geometry into one index. Every
 * drawing is a job of its own: it fills or finds a cache entry holding the pictures and a small
 * index, copies the pictures to the output, and merges its index into the shared one under a
 * mutex. The shared index is written after RunQueued returns, when no job can still be changing
 * it.
 */
#include "bake/art.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "bake/svg.h"

namespace bake {
namespace {

using nlohmann::json;

// Part of every cache key: raise it when the same source should bake differently.
constexpr int kRevision = 2;
constexpr int kIconSide = 256;
constexpr const char* kIndex = "index.json";

json EmptyIndex() { return {{"sprites", json::object()}, {"rigs", json::object()}}; }

std::string FileOf(const std::string& sprite) { return "art/" + sprite + ".qoi"; }

// Stores a drawing's sprites, with an index of their own.
void StoreDrawing(const std::string& name, const Drawing& drawing, const fs::path& entry) {
  json index = EmptyIndex();
  for (const Sprite& sprite : drawing.sprites) {
    if (index["sprites"].contains(sprite.name)) Fail("two sprites are named {}", sprite.name);
    WriteFile(entry / FileOf(sprite.name), sprite.image.EncodeQoi());
    json& geometry = index["sprites"][sprite.name];
    geometry = {{"size", sprite.size}, {"trim", sprite.trim}, {"pivot", sprite.pivot}};
    if (sprite.border) geometry["border"] = *sprite.border;
    if (sprite.opaque) geometry["opaque"] = true;
  }
  for (const RigPart& part : drawing.parts) {
    // Only a drawing with parts gets a rig, as these lookups create its entry on first use;
    // push_back turns the new null into an array.
    index["rigs"][name]["scale"] = drawing.scale;
    index["rigs"][name]["parts"].push_back(
        {{"name", part.name}, {"parent", part.parent}, {"position", part.position}, {"hidden", part.hidden}});
  }
  WriteFile(entry / kIndex, index.dump());
}

fs::path BakeDrawing(const Cache& cache, const std::string& name, const fs::path& source) {
  if (name.find('/') == std::string::npos) Fail("belongs in a folder under art/");
  const std::string svg = ReadFile(source);
  // The name belongs in the key because RenderDrawing receives it and the rig is stored under it,
  // so the same SVG under two names needs two entries.
  return cache.Get(fmt::format("drawing {} {} {}", kRevision, name, svg),
                   [&](const fs::path& entry) { StoreDrawing(name, RenderDrawing(name, svg), entry); });
}

void BakeIcon(Bakery& bakery, const fs::path& source) {
  const std::string svg = ReadFile(source);
  const auto render = [&](const fs::path& entry) { RenderIcon(svg, kIconSide, entry / "icon.png"); };
  bakery.Publish("icon.png", bakery.cache.Get(fmt::format("icon {} {}", kRevision, svg), render) / "icon.png");
}

void PublishDrawing(Bakery& bakery, const fs::path& entry, json& index) {
  const json drawing = json::parse(ReadFile(entry / kIndex));
  for (const auto& [sprite, geometry] : drawing["sprites"].items()) {
    // emplace refuses a name already present, which catches clashes between drawings; StoreDrawing
    // sees only those within one.
    if (!index["sprites"].emplace(sprite, geometry).second) Fail("two sprites are named {}", sprite);
    bakery.Publish(FileOf(sprite), entry / FileOf(sprite));
  }
  index["rigs"].update(drawing["rigs"]);
}

}  // namespace

void BakeArt(Bakery& bakery) {
  const fs::path art = bakery.content / "art";
  json index = EmptyIndex();
  std::mutex indexMutex;
  for (const fs::path& source : FindFiles(art, ".svg")) {
    const std::string name = NameWithin(art, source);
    // The job runs after this loop has moved on, so it copies name and source; the index and its
    // mutex outlive RunQueued and can be shared by reference.
    bakery.Queue(source, [&, name, source] {
      // Baking happens before the lock is taken, so slow renders run side by side.
      const fs::path entry = BakeDrawing(bakery.cache, name, source);
      const std::scoped_lock lock(indexMutex);
      PublishDrawing(bakery, entry, index);
    });
    if (name == "brand/icon") bakery.Queue(source, [&bakery, source] { BakeIcon(bakery, source); });
  }
  bakery.RunQueued();
  bakery.PublishText("art/index.json", index.dump());
}

}  // namespace bake
