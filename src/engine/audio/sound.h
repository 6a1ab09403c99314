#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_node.h"

namespace platform {
class Sound;
}

// An effect or a piece of music, by the name the bake gave it. Cheap to copy; may be empty.
class Sound {
 public:
  struct Data;

  Sound() = default;
  // Empty when there is no such sound.
  static Sound Named(const std::string& name);
  static Sound FromContent(const ContentNode& node);
  // Baked sounds that nothing in this process has asked for.
  static std::vector<std::string> Unused();

  explicit operator bool() const { return data != nullptr; }
  std::string Name() const;
  // In seconds; 0 when empty.
  float Length() const;
  bool operator==(const Sound&) const = default;

  // Opens its file the first time. Throws if that cannot be read.
  const platform::Sound& Samples() const;

 private:
  Data* data = nullptr;
};
