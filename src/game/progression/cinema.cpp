/*
 * Starts reward videos by two routes, and pays gold in the callback of each once the video is
 * reported as watched. The Cinema functions store today's count and the last start time in the
 * player prefs, and read the reward, the daily limit and the wait from the remote settings. Show
 * does not check those limits itself, so a caller that wants them kept asks CanShow first.
 * RewardedVideoPack goes through Cinema::Show after a confirmation, while CinemaMenu calls the ad
 * manager directly and so leaves the count and the wait untouched.
 */
#include "game/progression/cinema.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/helpers/clocks.h"
#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/string_constant.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/one_tracker.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/hud/notifications.h"

namespace {

constexpr char kLastViewKey[] = "cinema_last_view_second";
constexpr int kCinemaMenuReward = 300;

std::string TodaysKey() { return "cinema_" + TimeUtilities::GetDateStamp(); }

DialogBuilder Congratulation(int gold) {
  return DialogBuilder().SetTitle("CONGRATS").SetMessage(fmt::format(StringConstant::MES_CINEMA_REWARDED, gold));
}

std::string RewardText() { return TextUtil::N0(RemoteSettingsConfig::Values().CinemaReward); }

}  // namespace

namespace Cinema {

void Show() {
  const auto ads = AdManager::Instance();
  // With every ad switched off for the release no video can start, so none is counted and no wait begins.
  if (!ads || AdManager::IsDisableAds(/*isReward=*/true)) return;
  NotificationMenu::Show("LOADING");
  // The count and the time are written before the video starts, so one that is closed early still
  // uses up a view and begins the wait.
  PlayerPrefsManager::SetInt(TodaysKey(), TruncateToInt(PlayerPrefsManager::GetInt(TodaysKey()) + 1.0));
  PlayerPrefsManager::SetFloat(kLastViewKey, TimeUtilities::GetTotalSeconds2017());
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_CINEMA);
  NotificationMenu::Hide();
  // The reward is copied into the callback, so a change in the remote settings during the video
  // does not alter what is paid.
  ads->ShowRewardAd([reward = RemoteSettingsConfig::Values().CinemaReward](bool wasWatched) {
    if (!wasWatched) return;
    MoneySystem::Instance().AddGolds(reward);
    GlobalEventsTrigger::TriggerEventOnWatchCinemaComplete();
    Congratulation(reward).Show();
  });
}

bool IsAdsRunningOut() {
  // The date is part of the key, so a new day begins its own count and nothing has to be reset.
  return PlayerPrefsManager::GetInt(TodaysKey()) >= RemoteSettingsConfig::Values().CinemaDailyView;
}

bool IsAdsReadyToShow() {
  // Strictly more than the delay: with a delay of 60, a video begun at second 1000 blocks the next
  // up to and including second 1060.
  return TimeUtilities::GetTotalSeconds2017() - GetLastViewCinema() > RemoteSettingsConfig::Values().CinemaOpenDelay;
}

double GetLastViewCinema() { return PlayerPrefsManager::GetFloat(kLastViewKey); }

void HandleOnMovieFailedToLoad(ZXAds::AdNetwork adNetwork, ZXAds::AdPlacement adPlacement) {
  NotificationMenu::Hide();
  DialogBuilder().SetTitle("NOTICE").SetMessage(StringConstant::MES_CINEMA_OUT_OF_SERVICE).Show();
  OneTracker::Instance()->TriggerEvent(
      fmt::format(FireBaseEvent::EVENT_CINEMA_FAIL_TO_LOAD, EnumName(adNetwork), EnumName(adPlacement)));
}

}  // namespace Cinema

void RewardedVideoPack::Describe(Fields& fields) {
  fields.Required("value", value);
  fields.Required("btnWatchAd", btnWatchAd);
}

void RewardedVideoPack::OnStart() {
  value->text = RewardText();
  btnWatchAd->onClick.Add(this, &RewardedVideoPack::Ask);
}

void RewardedVideoPack::Ask() {
  DialogBuilder()
      .SetTitle("NOTICE")
      .SetMessage(fmt::format(StringConstant::MES_CINEMA_SHOW, RewardText()))
      .SetOnPositiveButtonClick({this, &RewardedVideoPack::ViewCinema})
      .Show();
}

void RewardedVideoPack::ViewCinema() {
  Cinema::Show();
  // The delegate receives no result, so it must not take the gold as paid.
  OnViewCinema();
}

void CinemaMenu::Show() {
  Open()->StartMovie();
  // The same event that Cinema::Show sends, so its total covers both routes.
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_CINEMA);
}

void CinemaMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Optional("buttonBack", buttonBack);
}

void CinemaMenu::OnStart() {
  if (buttonBack) buttonBack->onClick.Add(&CinemaMenu::Hide);
}

void CinemaMenu::StartMovie() {
  if (const auto ads = AdManager::Instance()) ads->ShowRewardAd({this, &CinemaMenu::Reward});
}

void CinemaMenu::Reward(bool wasWatched) {
  // The menu stays open after an unwatched video, and the player leaves by the back button if
  // there is one.
  if (!wasWatched) return;
  MoneySystem::Instance().AddGolds(kCinemaMenuReward);
  // Either button of the dialog also closes this menu.
  Congratulation(kCinemaMenuReward).SetOnPositiveButtonClick(&Hide).SetOnNegativeButtonClick(&Hide).Show();
}
