/*
 * Keeps the minigame's free turns, entry count and last play time in the player prefs, and loads
 * its scene. MarkRoundEnd starts the wait that CoolDownText counts down.
 */
#include "game/minigame/entry_gate.h"

#include <algorithm>
#include <optional>

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "game/core/helpers/clocks.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/scene_loader.h"

namespace minigame {
namespace {

constexpr char kFreeTurnsKey[] = "HALLOWEEN_FREE_TURNS";
constexpr char kEntriesKey[] = "minigame_play_time";

// The load count of the scene that the player last entered from.
PerRun<std::optional<int>> enteredFrom;

}  // namespace

void EntryGate::MarkRoundEnd() { PlayerPrefsManager::SetLastHalloweenPlay(TimeUtilities::GetTotalSeconds2017()); }

// A stored count wins, then freeTurns, then the remote setting.
int EntryGate::FreeTurn() const {
  return PlayerPrefsManager::GetInt(kFreeTurnsKey, freeTurns.value_or(RemoteSettingsConfig::Values().MiniGameFreeTurn));
}

void EntryGate::SetFreeTurn(int turns) const { PlayerPrefsManager::SetInt(kFreeTurnsKey, turns); }

double EntryGate::TimeSinceLastPlaying() const {
  return TimeUtilities::GetTotalSeconds2017() - PlayerPrefsManager::GetLastHalloweenPlay();
}

std::string EntryGate::CoolDownText() const {
  // Held at 0 once the wait is over; 3725 seconds reads 01:02:05.
  const int seconds = static_cast<int>(std::max(0.0, DelaySeconds() - TimeSinceLastPlaying()));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// Comparing load counts lets one scene load enter only once, so a double tap costs one turn.
// Neither the wait nor the turns left can refuse entry here.
void EntryGate::Enter() const {
  if (std::exchange(*enteredFrom, Scenes::LoadCount()) == Scenes::LoadCount()) return;
  PlayerPrefsManager::SetInt(kEntriesKey, TruncateToInt(PlayerPrefsManager::GetInt(kEntriesKey) + 1.0));
  if (FreeTurn() > 0) SetFreeTurn(FreeTurn() - 1);
  SceneLoader::Load("MiniGame");
}

}  // namespace minigame
