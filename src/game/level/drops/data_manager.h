#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/core/singleton.h"
#include "game/level/drops/drop_item_logic.h"

// Holds the drop table for the whole run. A table that cannot be read is logged and is empty.
class DataManager : public Singleton<DataManager> {
 public:
  DataManager();

  // Fresh logics for one play of the level; none, with an error logged, when the table lacks it.
  DropItemLogics GetDropItemLogics(int stage, int level) const;

  // Set by the main menu, so that its splash advert shows once a run.
  bool isShowedSplashAds = false;
  // By a key such as "S01-03", what makes that level's logics.
  std::map<std::string, std::function<DropItemLogics()>> ItemLogicsOfAllLevels;
};
