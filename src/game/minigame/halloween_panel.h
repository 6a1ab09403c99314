#pragma once

#include <optional>

#include "engine/prelude.h"
#include "game/minigame/entry_gate.h"

class Animator;
class Button;
class Text;

// A way into the mini-game, shown once the player has completed a level. It beckons while the gate is open, and counts
// the cool-down while it is shut.
class HalloweenPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  const minigame::EntryGate& Gate() const { return gate; }
  void HandleOnClickedBtnQuest() { gate.Enter(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine Refresh();

  Ref<Text> timeText;
  Ref<Button> btnQuest;
  // Each overrules its remote setting.
  std::optional<int> halloweenModeFreeTurns;
  std::optional<float> halloweenModeDelayTime;

  minigame::EntryGate gate;
  Ref<Animator> animator;
};
