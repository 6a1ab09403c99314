#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_node.h"
#include "platform/image.h"

// The pixels of a sprite or a letter. They reach the drawing device when they are first drawn.
struct Bitmap {
  // Under the baked folder. One made at run time has none, and holds its premultiplied image instead.
  std::string file;
  platform::Image image;
  bool isOpaque = false;
};

// A picture, by the name the bake gave it. Cheap to copy; may be empty.
class Sprite {
 public:
  // Its rectangles are in design pixels from the pivot, y up.
  struct Data {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
    Rect canvas;
    // The part of the canvas that the bitmap covers; the rest is clear.
    Rect picture;
    // The part of the canvas that a nine-slice stretches.
    std::optional<Rect> middle;
  };

  Sprite() = default;
  // Empty when there is no such sprite.
  static Sprite Named(const std::string& name);
  static Sprite FromContent(const ContentNode& node);
  // A sprite about its centre, from a picture that is not premultiplied.
  static Sprite FromImage(const platform::Image& image);
  // Baked sprites that nothing in this process has asked for.
  static std::vector<std::string> Unused();

  explicit operator bool() const { return data != nullptr; }
  const Data* operator->() const { return data.get(); }
  std::string Name() const { return data ? data->name : ""; }
  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<const Data> data;
};

// A cut-out figure: the parts of one drawing, in drawing order.
class Rig {
 public:
  struct Part {
    std::string name;
    Sprite sprite;
    // An index into the parts, or -1.
    int parent = -1;
    // Its pivot at rest, in design pixels from the figure's.
    Vec2 position{};
    bool isHidden = false;
  };
  struct Data {
    std::string name;
    // Design pixels for each unit of the drawing, in which clips are written.
    float scale = 1;
    std::vector<Part> parts;
    // The part indices, parents before their children.
    std::vector<int> parentsFirst;
    // What it covers at rest.
    Rect bounds;
  };

  static Rig FromContent(const ContentNode& node);

  explicit operator bool() const { return data != nullptr; }
  const Data* operator->() const { return data.get(); }
  std::string Name() const { return data ? data->name : ""; }
  // -1 when it has no such part.
  int IndexOf(std::string_view part) const;

 private:
  std::shared_ptr<const Data> data;
};

// A component that shows one sprite, which a clip can swap.
class SpriteHolder {
 public:
  virtual ~SpriteHolder() = default;

  Sprite sprite;
};
