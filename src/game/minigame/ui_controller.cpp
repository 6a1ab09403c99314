/*
 * Keeps the score bar in step with the round. At the end of its first frame it shows zeros,
 * subscribes to the score and to the end of the game, and takes the time limit from the mission.
 * From then on signals bring new totals, while the clock moves only when `SetClockSeconds` is
 * called.
 */
#include "game/minigame/ui_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text.h"
#include "game/minigame/game_manager.h"
#include "game/minigame/missions.h"

namespace minigame {

void UIController::Describe(Fields& fields) {
  fields.Required("enemyScoreText", enemyScoreText);
  fields.Required("goldScoreText", goldScoreText);
  fields.Required("clockText", clockText);
  fields.Required("enemyUIAnimator", enemyUIAnimator);
  fields.Required("goldUIAnimator", goldUIAnimator);
  fields.Required("clockProgress", clockProgress);
  fields.Required("btnPause", btnPause);
  fields.Required("introPanel", introPanel);
  fields.Required("pausePanel", pausePanel);
  fields.Required("winLoseDialog", winLoseDialog);
  fields.Required("rewardPanel", rewardPanel);
}

Routine UIController::SetUp() {
  // By then the mission has been chosen.
  co_await EndOfFrame();
  OnPointChanged({});
  if (const auto score = ScoreManager::Instance()) score->OnPointChanged.Add(this, &UIController::OnPointChanged);
  if (const auto game = GameManager::Instance()) {
    game->OnGameFinished.Add(this, &UIController::OnGameFinished);
    // Without a mission `maxSeconds` stays 0, and `SetClockSeconds` leaves the clock alone.
    if (game->MainMission()) maxSeconds = static_cast<float>(game->MainMission()->requiredTime);
  }
  SetClockSeconds(0);
  winLoseDialog->Hide();
  btnPause->onClick.Add(this, &UIController::Pause);
}

void UIController::Pause() {
  GameManager::Pause(true);
  pausePanel->Show();
}

void UIController::OnGameFinished(bool) {
  btnPause->interactable = false;
  // The end may stop time, and the bar has to agree with the result.
  goldCount.InRealTime();
}

void UIController::OnPointChanged(Point score) {
  SetEnemyScoreText(score.enemyNumber);
  SetGoldScoreText(score.goldNumber);
}

void UIController::SetEnemyScoreText(int hits) {
  enemyScoreText->text = TextUtil::N0(hits);
  // The zeros shown at set-up should not glow.
  if (hits != 0) enemyUIAnimator->Restart("UI_enemy_glow");
}

void UIController::SetGoldScoreText(int gold) {
  // The old count would otherwise go on writing to the label beside the new one. With 130 shown on
  // the way to 200, a new total of 250 counts from 130 to 250 in one second.
  goldCount.Kill();
  goldCount = Tween::Integer(this, tempCoints, gold, 1, [this](int shown) { ShowGold(shown); });
  goldCount.OnComplete({this, [this] { goldUIAnimator->Play("Default"); }});
  if (gold != 0) goldUIAnimator->Restart("UI_gold_glow");
}

void UIController::ShowGold(int gold) {
  tempCoints = gold;
  goldScoreText->text = TextUtil::N0(gold);
}

// With a limit of 60 seconds and 12.5 played, 47.5 are left: the text drops the fraction and shows
// 47, and the fill is (47.5 / 60 * 12 + 1) / 14 = 0.75. The fill runs from 13/14 at the start down
// to 1/14.
void UIController::SetClockSeconds(float played) {
  if (maxSeconds <= 0) return;
  const float left = maxSeconds - played;
  clockText->text = std::to_string(static_cast<int>(left));
  // The gauge's first and last fourteenth lie under its ends.
  clockProgress->fill = (std::max(left / maxSeconds, 0.f) * 12 + 1) / 14;
}

}  // namespace minigame
