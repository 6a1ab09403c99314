#include "bake/art.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "bake/atlas.h"
#include "bake/svg.h"

namespace bake {
namespace {

using nlohmann::json;

// Part of every cache key: raise it when the same source should bake differently.
constexpr int kRevision = 1;
constexpr int kIconSide = 256;
constexpr const char* kIndex = "index.json";

// A folder directly under art/, on its way from sources to an atlas. Both stages live in the cache.
struct ArtFolder {
  std::map<fs::path, fs::path> drawings;  // by source file; empty where that is broken
  fs::path atlas;
};

json EmptyIndex() { return {{"pages", json::array()}, {"sprites", json::object()}, {"rigs", json::object()}}; }

json ReadIndex(const fs::path& entry) { return json::parse(ReadFile(entry / kIndex)); }

// Stores a drawing as an index of its own, with one page of raw texels for each sprite.
void StoreDrawing(const std::string& name, const Drawing& drawing, const fs::path& entry) {
  json index = EmptyIndex();
  for (const Sprite& sprite : drawing.sprites) {
    const Image& image = sprite.image;
    const size_t page = index["pages"].size();
    const std::string file = std::to_string(page);
    WriteFile(entry / file, {reinterpret_cast<const char*>(image.texels.data()), std::span(image.texels).size_bytes()});
    index["pages"].push_back(
        {{"file", file}, {"width", image.width}, {"height", image.height}, {"opaque", sprite.opaque}});
    index["sprites"][sprite.name] = {
        {"page", page}, {"size", sprite.size}, {"trim", sprite.trim}, {"pivot", sprite.pivot}};
    if (sprite.border) index["sprites"][sprite.name]["border"] = *sprite.border;
  }
  for (const RigPart& part : drawing.parts) {
    index["rigs"][name]["scale"] = drawing.scale;
    index["rigs"][name]["parts"].push_back(
        {{"name", part.name}, {"parent", part.parent}, {"position", part.position}, {"hidden", part.hidden}});
  }
  WriteFile(entry / kIndex, index.dump());
}

Image LoadTexels(const fs::path& entry, const json& page) {
  Image image(page["width"].get<int>(), page["height"].get<int>());
  const std::string bytes = ReadFile(entry / page["file"].get<std::string>());
  if (bytes.size() != std::span(image.texels).size_bytes()) Fail("{} is damaged; delete it", entry.string());
  std::memcpy(image.texels.data(), bytes.data(), bytes.size());
  return image;
}

void StoreAtlas(const std::string& name, const std::vector<fs::path>& drawings, const fs::path& entry) {
  json index = EmptyIndex();
  const auto addPage = [&](const AtlasPage& page) {
    const std::string file = fmt::format("art/{}-{}.qoi", name, index["pages"].size());
    WriteFile(entry / file, page.image.EncodeQoi());
    index["pages"].push_back(
        {{"file", file}, {"width", page.image.width}, {"height", page.image.height}, {"opaque", !page.white}});
    if (page.white) index["pages"].back()["white"] = *page.white;
  };
  const auto place = [&](const std::string& sprite, size_t page, const TexelRect& rect) {
    index["sprites"][sprite]["page"] = page;
    index["sprites"][sprite]["rect"] = {rect.x, rect.y, rect.width, rect.height};
  };

  std::vector<std::string> names;
  std::vector<Image> pictures;
  for (const fs::path& folder : drawings) {
    const json drawing = ReadIndex(folder);
    index["rigs"].update(drawing["rigs"]);
    for (const auto& [sprite, geometry] : drawing["sprites"].get_ref<const json::object_t&>()) {
      if (!index["sprites"].emplace(sprite, geometry).second) Fail("two sprites are named {}", sprite);
      const json& page = drawing["pages"][geometry["page"].get<size_t>()];
      Image picture = LoadTexels(folder, page);
      if (page["opaque"].get<bool>()) {
        place(sprite, index["pages"].size(), {0, 0, picture.width, picture.height});
        addPage({std::move(picture), std::nullopt});
      } else {
        names.push_back(sprite);
        pictures.push_back(std::move(picture));
      }
    }
  }

  const Atlas atlas = PackAtlas(pictures);
  for (size_t i = 0; i < names.size(); ++i) {
    place(names[i], index["pages"].size() + atlas.placements[i].page, atlas.placements[i].rect);
  }
  for (const AtlasPage& page : atlas.pages) addPage(page);
  WriteFile(entry / kIndex, index.dump());
}

fs::path BakeDrawing(const Cache& cache, const std::string& name, const fs::path& source) {
  if (name.find('/') == std::string::npos) Fail("belongs in a folder under art/");
  const std::string svg = ReadFile(source);
  return cache.Get(fmt::format("drawing {} {} {}", kRevision, name, svg),
                   [&](const fs::path& entry) { StoreDrawing(name, RenderDrawing(name, svg), entry); });
}

fs::path BakeAtlas(const Cache& cache, const std::string& name, const ArtFolder& folder) {
  std::string inputs = fmt::format("atlas {} {}", kRevision, name);
  std::vector<fs::path> drawings;
  for (const auto& [source, drawing] : folder.drawings) {
    if (drawing.empty()) continue;
    drawings.push_back(drawing);
    inputs += drawing.filename();
  }
  return cache.Get(inputs, [&](const fs::path& entry) { StoreAtlas(name, drawings, entry); });
}

void BakeIcon(Bakery& bakery, const fs::path& source) {
  const std::string svg = ReadFile(source);
  const auto render = [&](const fs::path& entry) { RenderIcon(svg, kIconSide, entry / "icon.png"); };
  bakery.Publish("icon.png", bakery.cache.Get(fmt::format("icon {} {}", kRevision, svg), render) / "icon.png");
}

void PublishAtlas(Bakery& bakery, const fs::path& entry, json& index) {
  json atlas = ReadIndex(entry);
  for (json& sprite : atlas["sprites"]) sprite["page"] = sprite["page"].get<size_t>() + index["pages"].size();
  for (const json& page : atlas["pages"]) {
    const auto file = page["file"].get<std::string>();
    bakery.Publish(file, entry / file);
    index["pages"].push_back(page);
  }
  index["sprites"].update(atlas["sprites"]);
  index["rigs"].update(atlas["rigs"]);
}

}  // namespace

void BakeArt(Bakery& bakery) {
  const fs::path art = bakery.content / "art";
  std::map<std::string, ArtFolder> folders;
  for (const fs::path& source : FindFiles(art, ".svg")) {
    const std::string name = NameWithin(art, source);
    fs::path& drawing = folders[name.substr(0, name.find('/'))].drawings[source];
    bakery.Queue(source, [&bakery, &drawing, name, source] { drawing = BakeDrawing(bakery.cache, name, source); });
    if (name == "brand/icon") bakery.Queue(source, [&bakery, source] { BakeIcon(bakery, source); });
  }
  bakery.RunQueued();

  for (auto& named : folders) {
    bakery.Queue(art / named.first, [&] { named.second.atlas = BakeAtlas(bakery.cache, named.first, named.second); });
  }
  bakery.RunQueued();

  json index = EmptyIndex();
  for (const auto& [name, folder] : folders) {
    if (!folder.atlas.empty()) PublishAtlas(bakery, folder.atlas, index);
  }
  bakery.PublishText("art/index.json", index.dump());
}

}  // namespace bake
