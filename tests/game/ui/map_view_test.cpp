#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "game/ui/map/main_menu.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// The menu's buttons float over the map; the map opens where they hide none of the current stage.
struct Shape {
  const char* name;
  glm::ivec2 size;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

constexpr Shape kShapes[] = {{"FourByThree", {1024, 768}}, {"Wide", {1280, 720}}, {"Widest", {2400, 1080}}};

// What a player reads of a place: its picture and its name plate.
Rect Footprint(const SceneObject& place) { return place.WorldRect().Union(place.Find("Plate")->WorldRect()); }

// The drawn parts, less the lights that turn around the offer.
void CollectDrawn(const SceneObject& object, std::vector<Rect>& into) {
  if (!object.IsActiveInHierarchy()) return;
  if (object.GetComponent<Graphic>() && object.Rotation() == 0) into.push_back(object.WorldRect());
  for (const auto& child : object.ChildrenInPlace()) CollectDrawn(*child, into);
}

bool Hides(const Rect& cover, const Rect& place) {
  const Vec2 overlap = glm::min(cover.max, place.max) - glm::max(cover.min, place.min);
  return overlap.x > 0 && overlap.y > 0;
}

class MapOpening {
 protected:
  explicit MapOpening(glm::ivec2 size) : driver({.size = size}) {}

  // Opens the map with that stage as the one the player is on.
  void OpenOn(int stage, int completed) {
    driver.Store("TUT_CHAIN_INDEX", 9);
    driver.Store("completed_stage", completed);
    driver.Store("completed_level", 1);
    driver.Store("selected_stage", stage);
    for (int opened = 1; opened <= stage; ++opened) driver.Store(fmt::format("IS_FIRST_TIME_OPEN_STAGE_{}", opened), 1);
    driver.Launch("MainMenu");
    driver.Wait(1);
    const SceneObject& menu = MainMenu::Instance()->Object();
    buttons.clear();
    for (const char* group : {"Left", "Bottom"}) CollectDrawn(*menu.Find(group), buttons);
    topBar = menu.Find("Top")->WorldRect().Size().y;
    map = menu.Find("Map");
  }

  // The buttons that hide any of it.
  std::vector<std::string> Hiding(const std::string& place) const {
    std::vector<std::string> hiding;
    const Rect footprint = Footprint(*map->Find(place));
    for (const Rect& button : buttons) {
      if (Hides(button, footprint))
        hiding.push_back(fmt::format("({}, {})..({}, {})", button.min.x, button.min.y, button.max.x, button.max.y));
    }
    return hiding;
  }

  bool IsWhole(const std::string& place) const {
    const Rect footprint = Footprint(*map->Find(place));
    const Vec2 screen = Screen::Size();
    return footprint.min.x >= 0 && footprint.min.y >= 0 && footprint.max.x <= screen.x &&
           footprint.max.y <= screen.y - topBar;
  }

  Driver driver;
  std::vector<Rect> buttons;
  float topBar = 0;
  Ref<SceneObject> map;
};

class MapView : public MapOpening, public testing::TestWithParam<Shape> {
 protected:
  MapView() : MapOpening(GetParam().size) {}
};

class SquarishMapView : public MapOpening, public testing::Test {
 protected:
  SquarishMapView() : MapOpening({1024, 768}) {}
};

TEST_P(MapView, OpensOnTheCurrentStageWholeAndClear) {
  for (int stage = 1; stage <= 6; ++stage) {
    SCOPED_TRACE(fmt::format("stage {}", stage));
    OpenOn(stage, stage - 1);
    const std::string name = fmt::format("Stage{}", stage);
    EXPECT_TRUE(IsWhole(name));
    EXPECT_EQ(Hiding(name), std::vector<std::string>());
    driver.Quit();
  }
}

// On the stadium, the white house used to be under the buttons at the bottom right.
TEST_P(MapView, OnTheStadiumShowsTheWhiteHouseClear) {
  OpenOn(6, 5);
  EXPECT_EQ(Hiding("Stage5"), std::vector<std::string>());
}

// On the airport, the map used to open with the walking street under the buttons on the left.
TEST_F(SquarishMapView, OnTheAirportHidesNoPlace) {
  OpenOn(3, 2);
  for (const char* place : {"Stage1", "Stage2", "Stage3", "Stage4", "Cinema", "Shop"}) {
    EXPECT_EQ(Hiding(place), std::vector<std::string>()) << place;
  }
}

INSTANTIATE_TEST_SUITE_P(, MapView, testing::ValuesIn(kShapes), testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
