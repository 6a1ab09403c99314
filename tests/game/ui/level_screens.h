#pragma once

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/level/flow/game_play_manager.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/player_controller.h"
#include "playtest/driver.h"

// The first level at its first frame of play, with three guns and a grenade, played by touches.
class LevelScreensTest : public testing::Test {
 protected:
  LevelScreensTest() {
    driver.Preferences().SetInt("selected_stage", 1);
    driver.Preferences().SetInt("completed_level", 1);
    driver.Launch("GamePlay");
    const auto loadout = PlayerEquipmentContainer::Instance();
    for (const char* gun : {"guns/shotgun", "guns/rocket_launcher", "guns/carbine"})
      loadout->activeGuns.push_back(loadout->Add(Template::Named(gun)));
    loadout->activeItems.push_back(loadout->Add(Template::Named("grenades/frag")));
    level = FindFirst<GamePlayManager>();
    hero = FindFirst<PlayerController>();
    EXPECT_TRUE(driver.WaitUntil([&] { return level->IsPlaying(); }, 20));
  }

  void Tap(const std::string& path) { driver.Tap(playtest::Target::Path(path)); }
  int Pref(const std::string& key) { return driver.Preferences().GetInt(key, 0); }
  // The text of the label at a path below a component's object.
  template <class T>
  static std::string Label(std::string_view path) {
    return FindFirst<T>()->Object().FindNearest(path)->template GetComponent<Text>()->text;
  }

  playtest::Driver driver;
  Ref<GamePlayManager> level;
  Ref<PlayerController> hero;
};
