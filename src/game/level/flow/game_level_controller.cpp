/*
 * Picks a stage and a level number and builds that level from templates. OnCreate passes the
 * result of ChooseLevel to LoadLevelMap, which spawns the scenery and then the wave root, and
 * keeps the root in activeEnemyWave. A failed build is only logged at that point; OnStart finds
 * the reference empty and goes back to the main menu.
 */
#include "game/level/flow/game_level_controller.h"

#include <charconv>

#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/level/intro/intro_controller.h"
#include "game/level/waves/wave_root.h"

namespace {

// 0 for anything but a whole decimal number.
int NumberIn(const std::string& text) {
  // The parse must consume the whole text: "12" gives 12, but "12a" stops early and gives 0. Empty
  // or overflowing text leaves the number at its initial 0.
  int number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

// Stores the choice as well as returning it, so that code reading the selection from the
// preferences sees the level that is built.
std::pair<int, int> Select(int stage, int level) {
  PlayerPrefsManager::SetSelectedStage(stage);
  PlayerPrefsManager::SetSelectedLevel(level);
  return {stage, level};
}

}  // namespace

void StageDesign::Describe(Fields& fields) {
  fields.Required("index", index);
  fields.Optional("defaultBackground", defaultBackground);
}

void LevelDesign::Describe(Fields& fields) {
  fields.Optional("background", background);
  fields.Optional("obstacle", obstacle);
}

void GameLevelController::Describe(Fields& fields) {
  fields.Optional("stageDesigns", stageDesigns);
  fields.Optional("isTesting", isTesting);
  fields.Optional("testLevel", testLevel);
  fields.State("activeEnemyWave", activeEnemyWave);
}

void GameLevelController::OnCreate() {
  const auto [stage, level] = ChooseLevel();
  try {
    LoadLevelMap(stage, level);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
  }
}

// Not in OnCreate, where the scene's curtain may not be there yet.
void GameLevelController::OnStart() {
  if (!activeEnemyWave) SceneLoader::Load("MainMenu");
}

std::pair<int, int> GameLevelController::ChooseLevel() const {
  if (isTesting) return Select(TruncateToInt(testLevel.x), TruncateToInt(testLevel.y));
  if (IntroController::IsInScene()) return Select(0, 0);
  if (const auto intent = SceneLoader::GetExtrasOfActiveScene()) {
    const int stage = NumberIn(intent->GetString("stage"));
    const int level = NumberIn(intent->GetString("level"));
    // A text that did not parse arrives here as 0, so one bad number discards both.
    if (stage > 0 && level > 0) return {stage, level};
  }
  return {PlayerPrefsManager::GetSelectedStage(), PlayerPrefsManager::GetCompletedLevel()};
}

void GameLevelController::LoadLevelMap(int stage, int level) {
  if (stageDesigns.empty()) throw std::runtime_error("Stage design empty");
  // Stages are matched by their index field, not by their place in the list.
  const auto stageDesign = std::ranges::find(stageDesigns, stage, &StageDesign::index);
  if (stageDesign == stageDesigns.end()) throw std::runtime_error(fmt::format("Stage {} empty", stage));

  const auto levelError = [&](std::string_view what) {
    return std::runtime_error(fmt::format("Stage {} Level {} {}", stage, level, what));
  };
  // The level is padded to two digits: stage 2, level 7 is "levels/2-07".
  const Template enemyWave = Template::Named(fmt::format("levels/{}-{:02}", stage, level));
  if (!enemyWave) throw levelError("empty");
  const auto design = enemyWave->GetComponent<LevelDesign>();
  const Template background = design && design->background ? design->background : stageDesign->defaultBackground;
  if (!background) throw levelError("has no background");

  Instantiate(background);
  if (design && design->obstacle) Instantiate(design->obstacle);
  // Thrown before the assignment, so activeEnemyWave stays empty and OnStart can tell that the
  // build failed.
  if (!enemyWave->GetComponent<WaveRoot>()) throw levelError("has no enemy waves");
  activeEnemyWave = Instantiate(enemyWave)->GetComponent<WaveRoot>();
}
