#pragma once

#include <optional>
#include <string>

#include "game/core/remote/remote_settings_config.h"

namespace minigame {

// The rule that every way into the mini-game follows: a few free turns, and after them a cool-down from the end of each
// round. `EntryGate()` has the remote settings' values, as they are when it is asked.
struct EntryGate {
  // Starts the cool-down.
  static void MarkRoundEnd();

  int FreeTurn() const;
  void SetFreeTurn(int turns) const;
  double TimeSinceLastPlaying() const;
  bool CanPlay() const { return FreeTurn() > 0 || TimeSinceLastPlaying() >= DelaySeconds(); }
  // What is left of the cool-down, as "01:02:03".
  std::string CoolDownText() const;
  // Spends a free turn, if there is one, and leaves for the mini-game. Only the first call in a scene counts.
  void Enter() const;

  // What a new player starts with, and the cool-down. Each overrules its remote setting.
  std::optional<int> freeTurns;
  std::optional<float> delaySeconds;

 private:
  float DelaySeconds() const {
    return delaySeconds.value_or(static_cast<float>(RemoteSettingsConfig::Values().MiniGameDelayTime));
  }
};

}  // namespace minigame
