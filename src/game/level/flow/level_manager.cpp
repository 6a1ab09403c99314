/*
 * Keeps all level records as one JSON text under a single preference key, and the player's
 * progress as two separate numbers. A save climbs from level to stage to collection: each step
 * reads what is stored, replaces or adds one record by its index and passes the result up, until
 * the whole text is rewritten. Records and progress do not update each other, so saving a record
 * unlocks nothing and completing a level stores no score.
 */
#include "game/level/flow/level_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/game_config.h"
#include "game/core/helpers/json.h"
#include "game/core/helpers/text.h"
#include "game/core/player_prefs_manager.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr char kKey[] = "STAGE_DATA";
constexpr char kUnreadableCopyKey[] = "STAGE_DATA_UNREADABLE";

// Empty when the text is not a list of records. Blank text is an empty list.
std::optional<StageDataCollection> Parse(const std::string& text) try {
  StageDataCollection all;
  if (TextUtil::Empty(text)) return all;
  // An absent field becomes 0 or an empty list, but one of the wrong type throws, and then the
  // whole text counts as unreadable rather than being read in part.
  for (const auto& stage : MyJsonHelper::ParseUntrusted(text).value("stageData", nlohmann::json::array())) {
    StageData& data = all.stageData.emplace_back(StageData{stage.value("index", 0), {}});
    for (const auto& level : stage.value("levelData", nlohmann::json::array())) {
      data.levelData.push_back({level.value("index", 0), level.value("score", 0), level.value("golds", 0),
                                level.value("rubys", 0), level.value("stars", 0)});
    }
  }
  return all;
} catch (const Json::exception&) {
  return std::nullopt;
}

std::string Write(const StageDataCollection& all) {
  Json stages = Json::array();
  for (const StageData& stage : all.stageData) {
    Json levels = Json::array();
    // These names bind by position, so they must follow the order of the fields in LevelData. The
    // braced lists in Parse and SaveLevel depend on the same order.
    for (const auto& [index, score, golds, rubys, stars] : stage.levelData) {
      levels.push_back({{"index", index}, {"score", score}, {"golds", golds}, {"rubys", rubys}, {"stars", stars}});
    }
    stages.push_back({{"index", stage.index}, {"levelData", levels}});
  }
  return Json{{"stageData", stages}}.dump();
}

template <class Record>
std::optional<Record> FindIn(const std::vector<Record>& records, int index) {
  // The first match wins here and in ReplaceOrAdd, so with a duplicate index the record that is
  // read is also the one that gets replaced.
  const auto found = std::ranges::find(records, index, &Record::index);
  return found == records.end() ? std::nullopt : std::optional(*found);
}

template <class Record>
void ReplaceOrAdd(std::vector<Record>& records, const Record& record) {
  const auto found = std::ranges::find(records, record.index, &Record::index);
  if (found == records.end()) return records.push_back(record);
  *found = record;
}

}  // namespace

namespace LevelManager {

std::optional<StageDataCollection> GetAllStageData() {
  const auto all = Parse(PlayerPrefsManager::GetString(kKey, ""));
  // Unreadable text and an empty list both come back as no value, so callers have one case to
  // handle.
  return all && !all->stageData.empty() ? all : std::nullopt;
}

std::optional<StageData> GetStageData(int stage) {
  const auto all = GetAllStageData();
  return all ? FindIn(all->stageData, stage) : std::nullopt;
}

std::optional<LevelData> GetLevelData(int stage, int level) { return GetLevelData(GetStageData(stage), level); }

std::optional<LevelData> GetLevelData(const std::optional<StageData>& stageData, int level) {
  return stageData ? FindIn(stageData->levelData, level) : std::nullopt;
}

void SaveAllStageData(const StageDataCollection& data) {
  if (data.stageData.empty()) return;
  const std::string stored = PlayerPrefsManager::GetString(kKey, "");
  // The readers treat unreadable text as no records, so a save would otherwise wipe it out for
  // good. It is copied aside before the main key is overwritten; a later unreadable text replaces
  // that copy.
  if (!Parse(stored)) PlayerPrefsManager::SetString(kUnreadableCopyKey, stored);
  PlayerPrefsManager::SetString(kKey, Write(data));
}

void SaveStageData(const StageData& data) {
  StageDataCollection all = GetAllStageData().value_or(StageDataCollection{});
  ReplaceOrAdd(all.stageData, data);
  SaveAllStageData(all);
}

void SaveLevelData(int stage, const LevelData& data) {
  // The first record in a stage also creates the stage, with the given index.
  StageData stageData = GetStageData(stage).value_or(StageData{stage, {}});
  ReplaceOrAdd(stageData.levelData, data);
  SaveStageData(stageData);
}

void SaveLevel(int stage, int level, int score, int golds, int rubys, int stars) {
  SaveLevelData(stage, {level, score, golds, rubys, stars});
}

bool IsNewRecord(int stage, int level, int score, int stars) {
  const auto record = GetLevelData(stage, level);
  // A tie is no record. Against a stored 500 points and 2 stars, a run of 400 points and 3 stars
  // counts, while 500 points and 2 stars does not.
  return !record || record->score < score || record->stars < stars;
}

bool IsNewRecord(int stage, int level, int stars) {
  const auto record = GetLevelData(stage, level);
  return !record || record->stars < stars;
}

void SaveIfNewRecord(int stage, int level, int score, int golds, int rubys, int stars) {
  if (IsNewRecord(stage, level, score, stars)) SaveNewRecord(stage, level, score, golds, rubys, stars);
}

void SaveNewRecord(int stage, int level, int score, int golds, int rubys, int stars) {
  if (const auto record = GetLevelData(stage, level)) {
    // Score and stars are raised separately, so they may come from different runs: a stored 500
    // and 2 followed by 400 and 3 is saved as 500 and 3.
    score = std::max(score, record->score);
    stars = std::max(stars, record->stars);
  }
  SaveLevel(stage, level, score, golds, rubys, stars);
}

void SaveLevelCompleted() {
  const int stage = PlayerPrefsManager::GetSelectedStage();
  const int level = PlayerPrefsManager::GetSelectedLevel();
  if (PlayerPrefsManager::GetCompletedStage() >= stage || PlayerPrefsManager::GetCompletedLevel() >= level) return;
  const bool isStageDone = level >= GameConfig::Instance().LevelsOfStage(stage);
  if (isStageDone) PlayerPrefsManager::SetCompletedStage(stage);
  // The completed level counts within the stage after the completed one, so finishing a stage
  // starts it again at 0. If stage 2 has 10 levels, winning its level 10 stores stage 2 and level
  // 0, while winning its level 4 stores only level 4.
  PlayerPrefsManager::SetCompletedLevel(isStageDone ? 0 : level);
}

bool IsLevelUnlocked(int stage, int level) {
  const int completedStage = PlayerPrefsManager::GetCompletedStage();
  if ((stage == 1 && level == 1) || stage <= completedStage) return true;
  // With stage 1 completed and level 3 after it, stage 2 is open up to level 4 and stage 3 is
  // still closed.
  return stage - 1 == completedStage && level - 1 <= PlayerPrefsManager::GetCompletedLevel();
}

std::pair<int, int> NextOpenLevel(int stage, int level) {
  return IsLevelUnlocked(stage, level + 1) ? std::pair(stage, level + 1) : std::pair(stage + 1, 1);
}

}  // namespace LevelManager
