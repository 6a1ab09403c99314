#pragma once

#include <optional>
#include <utility>
#include <vector>

// The best that the player has done in one level. The gold and rubies are those of the run that set the record.
struct LevelData {
  int index = 0;
  int score = 0;
  int golds = 0;
  int rubys = 0;
  int stars = 0;
};

struct StageData {
  int index = 0;
  std::vector<LevelData> levelData;
};

struct StageDataCollection {
  std::vector<StageData> stageData;
};

// The stored records of the levels, and the player's progress through the stages. Stages and levels count from 1.
// Nothing is cached: every call reads the save.
namespace LevelManager {

std::optional<StageDataCollection> GetAllStageData();
std::optional<StageData> GetStageData(int stage);
std::optional<LevelData> GetLevelData(int stage, int level);
std::optional<LevelData> GetLevelData(const std::optional<StageData>& stageData, int level);

// An empty collection is not written.
void SaveAllStageData(const StageDataCollection& data);
void SaveStageData(const StageData& data);
void SaveLevelData(int stage, const LevelData& data);
void SaveLevel(int stage, int level, int score, int golds, int rubys, int stars);

bool IsNewRecord(int stage, int level, int score, int stars);
bool IsNewRecord(int stage, int level, int stars);
void SaveIfNewRecord(int stage, int level, int score, int golds, int rubys, int stars);
// Keeps the better score and the better stars.
void SaveNewRecord(int stage, int level, int score, int golds, int rubys, int stars);

// Moves progress on to the selected level, unless that was a replay.
void SaveLevelCompleted();
bool IsLevelUnlocked(int stage, int level);
// The stage and level that follow.
std::pair<int, int> NextOpenLevel(int stage, int level);

}  // namespace LevelManager
