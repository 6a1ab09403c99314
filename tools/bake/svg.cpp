/*
 * Renders SVG text into trimmed sprites or a square icon. A Document parses the text with libxml2,
 * collects the elements that are parts and, after adjusting their ids, hands the edited tree to
 * librsvg. For a drawing, each part then gives a RigPart and a sprite, in the same order; a file
 * without parts gives one sprite of the whole canvas. Boxes and pivots are read in canvas units:
 * data-scale turns them into the units returned, and the density decides how many texels they get.
 */
#include "bake/svg.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr double kLongestSide = 8192;

template <auto Free>
struct Deleter {
  void operator()(auto* pointer) const { Free(pointer); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

std::string_view View(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

std::string Attribute(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    if (View(attribute->name) == name && attribute->children) return std::string(View(attribute->children->content));
  }
  return {};
}

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(const xmlNode* element, std::string_view name) {
  std::string text = Attribute(element, name);
  if (text.empty()) return std::nullopt;
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  std::array<double, Count> numbers{};
  for (double& number : numbers) stream >> number;
  // After the last number the stream must not have failed and must hold nothing more: "0 0 64" and
  // "0 0 64 64 1" are both refused as a box, while "0,0,64,64" passes.
  if (std::string extra; !stream || stream >> extra) Fail("line {}: {} needs {} number(s)", element->line, name, Count);
  return numbers;
}

double Number(const xmlNode* element, std::string_view name, double fallback) {
  return Numbers<1>(element, name).value_or(std::array{fallback})[0];
}

// Rounded, so that the index holds 40.5 rather than 40.50000000000001.
template <size_t Count>
std::array<double, Count> Scaled(std::array<double, Count> numbers, double scale) {
  for (double& number : numbers) number = std::round(number * scale * 1000) / 1000;
  return numbers;
}

void SetAttribute(xmlNode* element, const char* name, const std::string& value) {
  xmlSetProp(element, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value.c_str()));
}

// Each part's name moves to data-name. A part may be named like an earlier gradient or shape, which
// references go on meaning, so such a part gets an id of its own to be drawn by.
void FindParts(xmlNode* element, bool insidePart, std::set<std::string>& ids, std::vector<xmlNode*>& parts) {
  for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
    if (View(child->name) == "feDropShadow") Fail("line {}: feDropShadow is not drawn; blur a copy", child->line);
    const std::string id = Attribute(child, "id");
    const bool isTaken = !ids.insert(id).second;
    const bool isPart = !id.empty() && !Attribute(child, "data-pivot").empty();
    if (isPart) {
      if (insidePart) Fail("line {}: parts do not nest", child->line);
      SetAttribute(child, "data-name", id);
      if (isTaken) SetAttribute(child, "id", id + "--part");
      parts.push_back(child);
    }
    FindParts(child, insidePart || isPart, ids, parts);
  }
}

// Writes the tree out again rather than using the file's own text, because Render asks for parts
// by the ids that FindParts may have changed.
Owned<RsvgHandle, g_object_unref> LoadForDrawing(xmlDoc* tree) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(tree, &text, &size);
  g_autoptr(GError) error = nullptr;
  Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(text, static_cast<gsize>(size), &error));
  xmlFree(text);
  if (!handle) Fail("{}", error->message);
  return handle;
}

void CheckFamilies(const std::vector<RigPart>& parts) {
  std::map<std::string, std::string> parents;
  for (const RigPart& part : parts) {
    if (!parents.emplace(part.name, part.parent).second) Fail("two parts are named {}", part.name);
  }
  for (const RigPart& part : parts) {
    size_t depth = 0;
    for (std::string ancestor = part.parent; !ancestor.empty(); ancestor = parents[ancestor]) {
      if (!parents.contains(ancestor)) Fail("the parent {} is not a part", ancestor);
      // A chain without a circle has fewer ancestors than there are parts. With a under b and b
      // under a, the walk goes b, a, b and stops at depth 3 > 2.
      if (++depth > parts.size()) Fail("the parents of {} form a circle", part.name);
    }
  }
}

// The surface draws straight into the image's texels without owning them, so the image must
// outlive it.
Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(Image& image) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.texels.data()),
                                              CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
          {}};
}

// One SVG file, read twice: by libxml2 for our own attributes and by librsvg for the picture.
class Document {
 public:
  explicit Document(const std::string& svg) {
    static std::once_flag parserReady;
    std::call_once(parserReady, xmlInitParser);
    if (svg.empty()) Fail("is empty");

    tree.reset(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!tree) Fail("line {}: {}", xmlGetLastError()->line, xmlGetLastError()->message);
    root = xmlDocGetRootElement(tree.get());
    canvas = Numbers<4>(root, "viewBox").value_or(Quad{});
    // A missing viewBox arrives here as four zeros and fails too. The origin must be 0 0 because
    // MakeSprite takes distances from the canvas's corner as positions on the canvas.
    if (canvas[0] != 0 || canvas[1] != 0 || canvas[2] <= 0 || canvas[3] <= 0) Fail("needs viewBox=\"0 0 W H\"");
    scale = Number(root, "data-scale", 1);
    std::set<std::string> ids;
    FindParts(root, false, ids, parts);
    handle = LoadForDrawing(tree.get());
  }

  // Stretches a box of the canvas over an image. An empty id draws everything.
  Image Render(const std::string& id, const Quad& box, double width, double height) const {
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
      Fail("cannot bake {} x {} pixels", width, height);
    }
    Image image(static_cast<int>(width), static_cast<int>(height));
    const auto surface = SurfaceOver(image);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Cairo applies the later call first: the box's corner moves to the origin, and then comes the
    // scaling. With a box of 10 20 50 50 and an image 100 wide and high, the point 60 70 lands on
    // 100 100.
    cairo_scale(context.get(), width / box[2], height / box[3]);
    cairo_translate(context.get(), -box[0], -box[1]);
    const RsvgRectangle viewport{0, 0, canvas[2], canvas[3]};
    const std::string layer = "#" + id;
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_layer(handle.get(), context.get(), id.empty() ? nullptr : layer.c_str(), &viewport,
                                  &error)) {
      Fail("{}", error->message);
    }
    cairo_surface_finish(surface.get());
    return image;
  }

  // The sprite of a part, or of the whole file when given the root.
  Sprite MakeSprite(std::string name, xmlNode* element) const {
    const bool isPart = element != root;
    // The root's box is the canvas, so ownBox is empty only for a part without data-box. Such a
    // part is drawn over the whole canvas first, and its box is then found from what shows.
    const auto ownBox = isPart ? Numbers<4>(element, "data-box") : canvas;
    Quad box = ownBox.value_or(canvas);
    const double density = scale * Number(element, "data-density", Number(root, "data-density", 1));
    // The small step down keeps rounding errors from adding a texel: 100 units at density 1.1 come
    // to 110.00000000000001, which gives 110 texels rather than 111.
    const auto texelsFor = [density](double units) { return std::ceil(units * density - 1e-6); };

    Sprite sprite;
    sprite.name = std::move(name);
    sprite.opaque = Attribute(root, "data-opaque") == "true";
    if (const auto border = Numbers<4>(element, "data-border")) sprite.border = Scaled(*border, scale);
    Image image = Render(isPart ? Attribute(element, "id") : "", box, texelsFor(box[2]), texelsFor(box[3]));

    TexelRect kept = image.Coverage();
    if (kept.width == 0) {
      // An empty group is a joint or a marker: it has a place but no picture.
      if (View(element->name) != "g" || xmlFirstElementChild(element)) Fail("{} draws nothing", sprite.name);
      kept = {0, 0, 1, 1};
    }
    // Nothing is trimmed here, so that a border goes on being measured from the edges of the box
    // and an opaque picture fills it.
    if (ownBox && (sprite.border || sprite.opaque)) kept = {0, 0, image.width, image.height};
    sprite.image = image.Crop(kept);
    if (sprite.opaque) {
      // Cairo's ARGB32 keeps alpha in the top byte and colours already multiplied by it, so a
      // half-covered texel ends up as if drawn on black.
      for (uint32_t& texel : sprite.image.texels) texel |= 0xff000000;
    }

    // Canvas units per texel, taken from the real image size because rounding up may have made it
    // a little finer than the density. A 100-unit box in 200 texels gives 0.5, so 20 blank texels
    // on the left become a trim of 10.
    const double unitsX = box[2] / image.width, unitsY = box[3] / image.height;
    Quad trim{kept.x * unitsX, kept.y * unitsY, kept.width * unitsX, kept.height * unitsY};
    if (!ownBox) {
      box = trim;
      trim[0] = trim[1] = 0;
    }
    const Pair pivot = PivotOf(element);
    sprite.size = Scaled(Pair{box[2], box[3]}, scale);
    sprite.trim = Scaled(trim, scale);
    sprite.pivot = Scaled(Pair{pivot[0] - box[0], pivot[1] - box[1]}, scale);
    return sprite;
  }

  // Subtracting the other way round turns the y axis over: with the root's pivot at 64 120 and the
  // part's at 80 40, the position is 16 80 before scaling.
  RigPart MakeRigPart(const xmlNode* element) const {
    const Pair origin = PivotOf(root), pivot = PivotOf(element);
    return {.name = Attribute(element, "data-name"),
            .parent = Attribute(element, "data-parent"),
            .position = Scaled(Pair{pivot[0] - origin[0], origin[1] - pivot[1]}, scale),
            .hidden = Attribute(element, "data-hidden") == "true"};
  }

  xmlNode* root = nullptr;
  std::vector<xmlNode*> parts;
  Quad canvas{};
  double scale = 1;

 private:
  // The centre of the canvas serves only a root without data-pivot, as FindParts takes no part
  // without one.
  Pair PivotOf(const xmlNode* element) const {
    return Numbers<2>(element, "data-pivot").value_or(Pair{canvas[2] / 2, canvas[3] / 2});
  }

  Owned<RsvgHandle, g_object_unref> handle;
  Owned<xmlDoc, xmlFreeDoc> tree;
};

}  // namespace

Drawing RenderDrawing(const std::string& name, const std::string& svg) {
  const Document document(svg);
  Drawing drawing;
  drawing.scale = document.scale;
  if (document.parts.empty()) drawing.sprites.push_back(document.MakeSprite(name, document.root));
  for (xmlNode* part : document.parts) {
    drawing.parts.push_back(document.MakeRigPart(part));
    drawing.sprites.push_back(document.MakeSprite(name + "/" + drawing.parts.back().name, part));
  }
  CheckFamilies(drawing.parts);
  return drawing;
}

// The same side is used in both directions, so a canvas that is not square is stretched.
void RenderIcon(const std::string& svg, int side, const fs::path& png) {
  const Document document(svg);
  Image image = document.Render("", document.canvas, side, side);
  if (cairo_surface_write_to_png(SurfaceOver(image).get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    Fail("cannot write {}", png.string());
  }
}

}  // namespace bake
