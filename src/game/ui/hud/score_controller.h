#pragma once

#include "engine/prelude.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

struct OnEnemyDead;

// Keeps the level's score, and counts its label up to it. A kill is worth more the longer the running streak is.
class ScoreController : public Component {
 public:
  static Ref<ScoreController> Instance() { return FindFirst<ScoreController>(Inactive::Include); }

  void Describe(Fields& fields) override;

  int CurrentScore() const { return currentScore; }
  void SetCurrentScore(int score);
  void AddScore(int amount) { SetCurrentScore(currentScore + amount); }

 private:
  void OnCreate() override;
  void Update() override;
  void ScoreKill(const OnEnemyDead& event);
  void ShowScore(int score);

  Ref<Text> textScore;
  Curve scoreCounterCurve;
  // The seconds that a count takes.
  float intervalTime = 0.5f;
  // The share of a kill's score that is paid again for each kill of the streak.
  float comboScoreFactor = 0.1f;
  int currentScore = 0;
  int countScore = 0;
  float scoreTimer = 0;
};
