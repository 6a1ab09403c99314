#pragma once

#include "engine/prelude.h"

// Types out the Text beside it, in real time, each time it is enabled.
class TeleTypeEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows the whole text at once.
  void ForceFinish();

  // Called once, and then forgotten.
  Delegate<TeleTypeEffect&> OnFirstTimeFinished;
  // When off, it starts over `delayShowText` seconds after the last character.
  bool playOneTime = true;
  float delayShowText = 1;
  float intervalStepCharacter = 0.05f;

 private:
  void OnEnable() override { typing = StartRoutine(Reveal()); }
  void OnDisable() override { typing.Stop(); }
  Routine Reveal();
  void ShowAll();

  RoutineHandle typing;
};
