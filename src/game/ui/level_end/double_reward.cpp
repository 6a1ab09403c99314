/*
 * Decides when a reward may be doubled and pays the extra share. Two separate clocks are kept in
 * the preferences: the offer stamp, held against a remote delay, and the time of the last payment,
 * held against the level's own interval. RequestVideo does not pay; the caller's callback has to
 * call Pay, which restarts the second clock.
 */
#include "game/ui/level_end/double_reward.h"

#include "game/core/helpers/clocks.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/level/flow/game_play_manager.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/placements/ads_controller.h"

namespace {

constexpr char kOfferStampKey[] = "x2_ads_last_time";

double Now() { return TimeUtilities::GetTotalSeconds2017(); }

// Negative while the delay between two offers is still running.
double SecondsOverdue() {
  return Now() - PlayerPrefsManager::GetFloat(kOfferStampKey) - RemoteSettingsConfig::Values().X2AdsDelayTime;
}

}  // namespace

bool DoubleReward::IsOfferedForWin(int gold, int ruby) {
  return (gold > 0 || ruby > 0) && SecondsOverdue() > 0 &&
         ZXAds::AdsController::IsAdsLoaded(ZXAds::AdPlacement::X2Victory);
}

bool DoubleReward::IsOfferedForLoss(int gold, int ruby) {
  return (gold > 0 || ruby > 0) && SecondsOverdue() >= 0 &&
         ZXAds::AdsController::IsAdsLoaded(ZXAds::AdPlacement::X2GameOver);
}

void DoubleReward::StampOffer() { PlayerPrefsManager::SetFloat(kOfferStampKey, Now()); }

bool DoubleReward::HasIntervalPassedSince(double stamp) {
  const Ref<GamePlayManager> level = FindFirst<GamePlayManager>();
  // With no level in the scene the interval is zero.
  return Now() - stamp >= (level ? level->intervalDelayX2 : 0);
}

bool DoubleReward::RefreshStamp() {
  lastStamp = PlayerPrefsManager::GetLastX2Time();
  // With no payment on record the interval counts from now. This stamp stays in memory until
  // SaveCurrentTime writes it.
  if (lastStamp == 0) lastStamp = Now();
  return HasIntervalPassedSince(lastStamp);
}

void DoubleReward::RequestVideo(Delegate<bool> onCompleted) {
  const Ref<AdManager> ads = AdManager::Instance();
  // On this way out the callback is not passed on, and isShowVideoAds stays as it was.
  if (!ads || !HasIntervalPassedSince(PlayerPrefsManager::GetLastX2Time())) return;
  isShowVideoAds = true;
  ads->ShowRewardAd(std::move(onCompleted));
}

bool DoubleReward::Pay() {
  // A caller can also set isRewarded beforehand, for a reward doubled elsewhere; then nothing is
  // added here.
  if (std::exchange(isRewarded, true)) return false;
  MoneySystem::Instance().AddGolds(gold);
  MoneySystem::Instance().AddRubys(ruby);
  lastStamp = Now();
  SaveCurrentTime();
  return true;
}

void DoubleReward::SaveCurrentTime() const { PlayerPrefsManager::SetLastX2Time(lastStamp); }
