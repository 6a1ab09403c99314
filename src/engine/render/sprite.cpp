/*
 * Loads the baked art index on first use and hands out sprites and rigs from it by name. Sprites
 * are built once, and copies share the same data; a rig stays as JSON and is built again at each
 * request. Each look-up by name also strikes the sprite off the unused list, including look-ups
 * made while building a rig.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "engine/content/content_files.h"
#include "platform/image.h"

namespace {

using Json = nlohmann::json;

Vec2 Pair(const Json& numbers, int first = 0) { return {numbers[first].get<float>(), numbers[first + 1].get<float>()}; }

// What the bake wrote. It does not change under a running process, so it outlives restarts.
struct ArtIndex {
  ArtIndex() {
    Json index = Json::parse(Content::ReadBaked("art/index.json"));
    for (const auto& [name, sprite] : index["sprites"].items()) {
      sprites[name] = std::make_shared<const Sprite::Data>(ReadSprite(name, sprite));
      unused.insert(name);
    }
    rigs = std::move(index["rigs"]);
  }

  // The index measures from the top left with y down, while Sprite::Data measures from the pivot
  // with y up. A 100 x 100 canvas with its pivot at (50, 80) becomes (-50, -20) to (50, 80).
  static Sprite::Data ReadSprite(const std::string& name, const Json& json) {
    const Vec2 pivot = Pair(json["pivot"]);
    const auto fromPivot = [&](Vec2 topLeft, Vec2 bottomRight) {
      return Rect{{topLeft.x - pivot.x, pivot.y - bottomRight.y}, {bottomRight.x - pivot.x, pivot.y - topLeft.y}};
    };
    const Vec2 size = Pair(json["size"]);
    // "trim" holds left, top, width and height.
    Sprite::Data data{
        name, std::make_shared<const Bitmap>("art/" + name + ".qoi", platform::Image(), json.value("opaque", false)),
        fromPivot({}, size), fromPivot(Pair(json["trim"]), Pair(json["trim"]) + Pair(json["trim"], 2))};
    // "border" holds insets from left, top, right and bottom, so its last pair is taken from the
    // size.
    if (json.contains("border")) data.middle = fromPivot(Pair(json["border"]), size - Pair(json["border"], 2));
    return data;
  }

  std::map<std::string, std::shared_ptr<const Sprite::Data>> sprites;
  std::set<std::string> unused;
  Json rigs;
};

// Built at the first call. If reading throws, the next call tries again.
ArtIndex& Art() {
  static ArtIndex index;
  return index;
}

}  // namespace

// Two sprites of one name compare equal, because equality compares the shared pointer and not the
// picture.
Sprite Sprite::Named(const std::string& name) {
  Sprite sprite;
  if (Art().sprites.contains(name)) sprite.data = Art().sprites.at(name);
  Art().unused.erase(name);
  return sprite;
}

Sprite Sprite::FromContent(const ContentNode& node) {
  Sprite sprite = Named(node.Text());
  if (!sprite) node.Fail(fmt::format("there is no sprite named '{}'", node.Text()));
  return sprite;
}

Sprite Sprite::FromImage(const platform::Image& image) {
  const Rect box = Rect::Around({}, image.size);
  const auto bitmap = std::make_shared<Bitmap>(Bitmap{.image = image});
  // Done on this copy while it is still mutable; the sprite then holds it as const.
  bitmap->image.Premultiply();
  Sprite sprite;
  sprite.data = std::make_shared<const Data>(Data{"", bitmap, box, box});
  return sprite;
}

std::vector<std::string> Sprite::Unused() { return {Art().unused.begin(), Art().unused.end()}; }

Rig Rig::FromContent(const ContentNode& node) {
  const std::string& name = node.Text();
  if (!Art().rigs.contains(name)) node.Fail(fmt::format("there is no rig named '{}'", name));
  const Json& json = Art().rigs[name];
  const auto data = std::make_shared<Data>(Data{name, json["scale"]});
  Rig rig;
  // Both pointers share one object, so IndexOf can already search through `rig` while the parts
  // are filled in through `data`.
  rig.data = data;

  // Starts empty so that the first visible part sets the box. Starting from a zero Rect would
  // stretch it to the figure's pivot.
  std::optional<Rect> bounds;
  for (const Json& each : json["parts"]) {
    const std::string partName = each["name"];
    const Part& part = data->parts.emplace_back(
        Part{partName, Sprite::Named(name + "/" + partName), -1, Pair(each["position"]), each.value("hidden", false)});
    const Rect covered = Affine{.origin = part.position}.Bounds(part.sprite->picture);
    if (!part.isHidden) bounds = bounds.value_or(covered).Union(covered);
  }
  data->bounds = bounds.value_or(Rect{});
  // A second pass, since a part may name a parent that comes later in the list. A part without one
  // looks up the empty name.
  for (std::size_t i = 0; i < data->parts.size(); ++i) {
    data->parts[i].parent = rig.IndexOf(json["parts"][i].value("parent", ""));
  }

  data->parentsFirst.resize(data->parts.size());
  std::iota(data->parentsFirst.begin(), data->parentsFirst.end(), 0);
  // Sorts by depth: a root counts 1, its child 2. Equal depths keep their drawing order. The limit
  // ends the walk if parents form a loop: with three parts it stops at 4.
  std::ranges::stable_sort(data->parentsFirst, {}, [&](int part) {
    std::size_t depth = 0;
    for (; part >= 0 && depth <= data->parts.size(); part = data->parts[part].parent) ++depth;
    return depth;
  });
  return rig;
}

int Rig::IndexOf(std::string_view part) const {
  const auto found = std::ranges::find(data->parts, part, &Part::name);
  return found == data->parts.end() ? -1 : static_cast<int>(found - data->parts.begin());
}
