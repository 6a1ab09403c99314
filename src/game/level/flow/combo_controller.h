#pragma once

#include "engine/prelude.h"

class ScoreComboEffect;
struct OnEnemyDead;

// Counts kills in quick succession. From `startComboKills` on, each kill of a streak is a combo.
class ComboController : public Component {
 public:
  static Ref<ComboController> Instance() { return FindFirst<ComboController>(); }

  void Describe(Fields& fields) override;

  // The kills of the running streak.
  int GetCurrentCombo() const { return currentComboNumber; }
  // The combos of the whole level.
  int GetTotalCombo() const { return totalComboNumber; }

 private:
  void OnCreate() override;
  void Update() override;
  void CountKill(const OnEnemyDead&);
  Ref<ScoreComboEffect> Popup();

  // Part of the HUD, and so found on first need.
  Ref<ScoreComboEffect> scoreComboEffect;
  int startComboKills = 5;
  // Seconds allowed between two kills of a streak.
  float comboInterval = 5;
  int currentComboNumber = 0;
  int totalComboNumber = 0;
  float comboTimer = 0;
};
