#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/level/drops/drop_item_logic.h"

// Holds the drop table for the whole run. A table that cannot be read is logged and is empty.
class DataManager {
 public:
  static DataManager& Instance();

  DataManager();

  // Fresh logics for one play of the level; none, with an error logged, when the table lacks it.
  DropItemLogics GetDropItemLogics(int stage, int level) const;

  // Set by the main menu, so that its splash advert shows once a run.
  bool isShowedSplashAds = false;

 private:
  using LogicMaker = std::function<std::unique_ptr<DropItemLogicBase>()>;

  std::map<std::string, std::vector<LogicMaker>> itemLogicsAllLevels;
};
