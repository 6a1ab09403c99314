/*
 * Drives the counters, the doubling video and the exits of the end screens. Init takes in the
 * loot; a video request comes back through OnVideoEnd, which pays and adds the extra share to the
 * counters. Retry and LeaveForStageMenu both end in Leave, where BeginLeaving lets only the first
 * exit through.
 */
#include "game/ui/level_end/level_end_menu.h"

#include "game/core/player_prefs_manager.h"
#include "game/level/intro/intro_controller.h"
#include "game/services/one_tracker.h"
#include "game/ui/level_end/level_exit.h"

void LevelEndMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("btnRetry", btnRetry);
  fields.Required("btnMenu", btnMenu);
  fields.Required("btnX2Coin", btnX2Coin);
  fields.Required("targetRetrySceneName", targetRetrySceneName);
  fields.Required("targetMenuSceneName", targetMenuSceneName);
  fields.Required("txtScore", txtScore);
  fields.Required("txtGold", txtGold);
  fields.Required("txtRuby", txtRuby);
}

void LevelEndMenu::OnEnable() {
  // While the interval runs, the flag just notes that the button needs another look. The first
  // enable after the interval then asks IsVideoOnOffer anew, unless the reward has been doubled by
  // then.
  if (!reward.RefreshStamp()) {
    isBtnCoinDisabled = true;
  } else if (!reward.isRewarded && std::exchange(isBtnCoinDisabled, false)) {
    btnX2Coin->interactable = IsVideoOnOffer(reward.gold, reward.ruby);
  }
}

void LevelEndMenu::OnStart() {
  btnRetry->onClick.Add(this, &LevelEndMenu::Retry);
  btnMenu->onClick.Add(this, &LevelEndMenu::OnMenuClick);
  btnX2Coin->onClick.Add(this, &LevelEndMenu::OnVideoClick);
}

void LevelEndMenu::Init(int score, int gold, int ruby, bool isDoubledReward) {
  reward.gold = gold;
  reward.ruby = ruby;
  reward.isRewarded = isDoubledReward;
  // 300 gold that the earlier menu has doubled counts up to 600 here, and the video button stays
  // off.
  const int times = isDoubledReward ? 2 : 1;
  txtScore->AddValue(score, "D7");
  txtGold->AddValue(times * gold);
  txtRuby->AddValue(times * ruby);
  btnX2Coin->interactable = !isDoubledReward && IsVideoOnOffer(gold, ruby);
}

void LevelEndMenu::RequestVideo(const char* analyticsEvent) {
  btnX2Coin->interactable = false;
  reward.RequestVideo({this, &LevelEndMenu::OnVideoEnd});
  OneTracker::Instance()->TriggerEvent(analyticsEvent);
}

void LevelEndMenu::OnVideoEnd(bool isCompleted) {
  if (!isCompleted || !reward.Pay()) return;
  // The counters already hold the first share, so the plain amount is added once more: 300 gold
  // becomes 600.
  txtGold->AddValue(reward.gold);
  txtRuby->AddValue(reward.ruby);
  OnVideoPaid();
}

bool LevelEndMenu::BeginLeaving() {
  for (const Ref<Button>& button : {btnRetry, btnMenu, btnX2Coin}) button->SetEnabled(false);
  return !std::exchange(isLeaving, true);
}

void LevelEndMenu::Retry() {
  // The equip screen cannot start the intro. One that was won is not played, and paid, again.
  if (IntroController::IsInScene() && !PlayerPrefsManager::HasProgress()) {
    return Leave(Intent("Tutorial"), FireBaseEvent::EVENT_RETRY);
  }
  Intent intent(targetRetrySceneName);
  intent.PutExtra("open_menu", "Equip");
  Leave(intent, FireBaseEvent::EVENT_RETRY);
}

void LevelEndMenu::LeaveForStageMenu(bool isNextLevel, const char* analyticsEvent) {
  Intent intent(targetMenuSceneName);
  intent.PutExtra("open_menu", "Stage");
  if (isNextLevel) intent.PutExtra("next_level", "true");
  Leave(intent, analyticsEvent);
}

void LevelEndMenu::Leave(const Intent& intent, const char* analyticsEvent) {
  // This has to come before the count, or a second click would count the same level twice and load
  // a scene again.
  if (!BeginLeaving()) return;
  const bool isAdDue = CountFinishedLevel();
  // A video requested on this screen takes the place of the due ad, even if it was not watched to
  // the end. The level is counted all the same.
  ExitLevel(intent, isAdDue && !reward.isShowVideoAds);
  OneTracker::Instance()->TriggerEvent(analyticsEvent);
}
