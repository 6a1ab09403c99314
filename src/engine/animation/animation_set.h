#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/rig_renderer.h"
#include "engine/tween/ease.h"

// One property of a track over time.
template <class T>
struct Keys {
  struct Key {
    float time;
    T value;
    // How this key is reached from the one before.
    Ease ease;
  };

  explicit operator bool() const { return !keys.empty(); }

  std::vector<Key> keys;
};

// What a clip does to one rig part or object.
struct Track {
  // Writes the keyed properties and leaves the others.
  void Sample(float time, PartPose& out) const;

  std::string target;
  Keys<float> x, y, rotation, scale, scaleX, scaleY, alpha;
  Keys<Color> color;
  Keys<bool> active;
  Keys<Sprite> sprite;
};

struct Clip {
  struct Event {
    float time;
    std::string call;
    Argument argument;
  };

  // How long it takes to play.
  float Duration() const { return length / speed; }

  std::string name;
  float length = 0;
  float speed = 1;
  bool loop = false;
  std::string next;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

// The clips of one file under content/animations/, or written in place, and the rules that lead from one to another.
// See docs/art.md. Cheap to copy; may be empty.
class AnimationSet {
 public:
  struct Transition {
    // Empty for "any".
    std::string from;
    std::string to;
    // A parameter that must be true, false (`isNegated`) or above a threshold. With none, the clip must have ended.
    std::string parameter;
    bool isNegated = false;
    float threshold = 0;
  };
  struct Data {
    std::string name;
    std::vector<Clip> clips;
    std::string defaultClip;
    std::vector<Transition> transitions;
  };

  static AnimationSet FromContent(const ContentNode& node);

  explicit operator bool() const { return data != nullptr; }
  const Data* operator->() const { return data.get(); }
  std::string Name() const { return data ? data->name : ""; }
  // Null when there is no such clip.
  const Clip* Find(std::string_view clip) const;

 private:
  std::shared_ptr<const Data> data;
};
