#pragma once

#include <functional>
#include <string>

#include "playtest/sight.h"
#include "playtest/words.h"

namespace playtest {

// Something to put a finger on. It is looked for afresh each time, so it may name what is yet to appear.
struct Target {
  static Target At(Vec2 screenPoint);
  // A label with exactly this text. Where one is on a control, the others do not count.
  static Target Label(const std::string& text);
  static Target Path(const std::string& path);
  static Target Of(Ref<SceneObject> object);
  // `X Y`, a quoted label or a path.
  static Target Read(Words& words);

  std::string name;
  std::function<Reach()> locate;
};

}  // namespace playtest
