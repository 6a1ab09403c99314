#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

// What a player could see and reach in the running application.
namespace playtest {

// Between the Screen and the points of scripts, which run from the top left over 1920 x 1080 whatever its shape.
Vec2 ToScreen(Vec2 scriptPoint);
Vec2 ToScript(Vec2 screenPoint);

// The labels that are on the screen, unclipped and not faded out, oldest first.
std::vector<Ref<Text>> VisibleTexts();

// Where a finger would reach an object, or else why it cannot.
struct Reach {
  std::optional<Vec2> point;
  std::string obstacle;
};
// For a label or an icon it is the control around it that must answer.
Reach ReachOf(const SceneObject& object);

// The first active component of the class so named. Throws a Failure when there is no such class.
Ref<Component> FirstActive(const std::string& className);

// The end of a path such as "StageMenu.levelButtons[2]". Both are empty while a link of it is missing.
struct PathEnd {
  ValueView value;
  // What the value refers to, or with no fields in the path, the component itself.
  Referent* referent = nullptr;
};
// Throws a Failure for a class or a field that is not declared.
PathEnd FollowPath(const std::string& path);

// The scene, open screens, visible texts and tappable controls.
std::string Dump();

}  // namespace playtest
