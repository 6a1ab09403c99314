/*
 * Adds up the scores of dead enemies and lets the label run after the sum. A kill raises
 * currentScore and restarts the timer; Update then moves countScore, the number on show, toward it
 * until the two are equal.
 */
#include "game/ui/hud/score_controller.h"

#include "game/core/events.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/flow/combo_controller.h"

void ScoreController::Describe(Fields& fields) {
  fields.Required("textScore", textScore);
  fields.Optional("scoreCounterCurve", scoreCounterCurve);
  fields.Optional("intervalTime", intervalTime);
  fields.Optional("comboScoreFactor", comboScoreFactor);
  fields.State("currentScore", currentScore);
}

void ScoreController::OnCreate() {
  ShowScore(0);
  EventManager::Instance().AddListener(this, &ScoreController::ScoreKill);
}

void ScoreController::SetCurrentScore(int score) {
  currentScore = score;
  scoreTimer = 0;
}

void ScoreController::ScoreKill(const OnEnemyDead& event) {
  const Ref<ComboController> combo = ComboController::Instance();
  const int score = event.deadEnemy->score;
  const int streak = combo ? combo->GetCurrentCombo() : 0;
  // With a factor of 0.1, a kill worth 50 at a streak of 3 adds 50 + 15 = 65.
  AddScore(score + TruncateToInt(std::floor(comboScoreFactor * static_cast<float>(score * streak))));
}

void ScoreController::Update() {
  if (countScore == currentScore || Time::Delta() == 0) return;
  scoreTimer += Time::Delta();
  // Past intervalTime the share is 1, which lands exactly on the score and keeps an intervalTime
  // of 0 out of the division.
  const float share = scoreTimer < intervalTime ? Clamp01(scoreCounterCurve.Evaluate(scoreTimer / intervalTime)) : 1;
  ShowScore(RoundToInt(Lerp<double>(countScore, currentScore, share)));
}

void ScoreController::ShowScore(int score) {
  countScore = score;
  // 1234567 reads "001 234 567".
  textScore->text = fmt::format("{:03} {:03} {:03}", score / 1'000'000, score / 1000 % 1000, score % 1000);
}
