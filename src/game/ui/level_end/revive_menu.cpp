/*
 * Offers a revive for rubies or a video while a clock counts down, and tells the level the
 * outcome. A purchase, a completed video and an expired clock all meet in Answer, which lets only
 * the first through. The countdown is stopped for the video and the bank, and RestartCountdown
 * begins it again from the full time.
 */
#include "game/ui/level_end/revive_menu.h"

#include "engine/animation/animator.h"
#include "game/core/helpers/clocks.h"
#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/waves/wave_root.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/level_tag.h"
#include "game/services/placements/ads_controller.h"
#include "game/ui/menus/bank_menu.h"

namespace {

constexpr char kFreeReviveStampKey[] = "revive_ads_last_time";

// The delay runs from the last click on the free button, whether or not that video was completed.
bool IsFreeReviveOnOffer() {
  const double stamp = PlayerPrefsManager::GetInt(kFreeReviveStampKey);
  const double waited = TimeUtilities::GetTotalSeconds2017() - stamp;
  return waited > RemoteSettingsConfig::Values().ReviveAdsDelayTime &&
         ZXAds::AdsController::IsAdsLoaded(ZXAds::AdPlacement::Revive);
}

void ReportPurchase(bool isPaid) {
  OneTracker::Instance()->TriggerEvent(fmt::format(FireBaseEvent::EVENT_REVIVE_BY_GEMS, isPaid));
}

}  // namespace

void ReviveMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("btnDiamond", btnDiamond);
  fields.Required("btnFree", btnFree);
  fields.Required("txtClock", txtClock);
  fields.Optional("heartAnimator", heartAnimator);
  fields.Optional("tickSound", tickSound);
  fields.State("seconds", seconds);
}

void ReviveMenu::Show() { Open()->Init(); }

void ReviveMenu::OnCreate() {
  ScreenOf::OnCreate();
  // The menu needs a GamePlayManager in the scene: the price, the length of the clock and the
  // final answer all go through it.
  level = FindFirst<GamePlayManager>();
  btnDiamond->onClick.Add(this, &ReviveMenu::OnDiamondClick);
  btnFree->onClick.Add(this, &ReviveMenu::OnFreeClick);
}

void ReviveMenu::Init() {
  if (const Ref<Text> price = btnDiamond->Object().GetComponentInChildren<Text>())
    price->text = TextUtil::N0(level->reviveRubys);
  btnFree->interactable = IsFreeReviveOnOffer();
  // Kept in a member because OnDiamondClick sends the same parameters again.
  parameters = {{"price_ruby", level->reviveRubys},
                {"current_wave", level->waveRoot ? level->waveRoot->CurrentWaveIndex() : 0},
                {"current_level", SelectedLevelTag()}};
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_END_STAGE_REVIVE, parameters);
}

void ReviveMenu::RestartCountdown() {
  // Two countdowns at once would both lower the same seconds.
  StopAllRoutines();
  StartRoutine(CountDown());
}

Routine ReviveMenu::CountDown() {
  float beat = 1;
  for (seconds = level->intervalRevivingClock; seconds >= 0;) {
    // Lowered as soon as it is shown, so 3 gives the beats 3, 2, 1, 0 and ends at -1.
    // OnBackPressed cuts the rest to 0, which leaves one last beat.
    txtClock->text = std::to_string(seconds--);
    beat += 0.5f;
    if (heartAnimator) heartAnimator->SetNumber("beatMultiplier", beat);
    if (tickSound) SoundManager::Instance()->PlaySound(tickSound);
    co_await RealSeconds(1);
  }

  txtClock->text = "0";
  if (heartAnimator) heartAnimator->SetTrigger("explosion");
  // No click can start a purchase or a video during the two seconds before the refusal.
  btnDiamond->interactable = btnFree->interactable = false;
  co_await RealSeconds(2);
  Answer(false);
}

void ReviveMenu::OnDiamondClick() {
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_REVIVE_CLICK_GEMS, parameters);
  // True means that the matter is settled; only a failed purchase goes on to the bank invitation.
  if (BuyRevive()) return;
  StopAllRoutines();
  BankMenu::Invitation({this, &ReviveMenu::VisitBank}).Show();
  ReportPurchase(false);
}

void ReviveMenu::VisitBank() {
  // The countdown may have started again if the menu came back to the front after the invitation.
  StopAllRoutines();
  // When the bank closes, the purchase is tried again with what the wallet holds by then.
  BankMenu::Show("revive")->OnBankClosed = {this, [this] { BuyRevive(); }};
}

bool ReviveMenu::BuyRevive() {
  // Once an answer is given, no more rubies are taken.
  if (hasAnswered) return true;
  MoneySystem::Instance().WithdrawRubys(level->reviveRubys, [this](const Response& response) {
    if (response.status != MoneySystem::STATUS_SUCCESS) return;
    Answer(true);
    ReportPurchase(true);
  });
  // The callback sets this flag through Answer, so the result relies on WithdrawRubys running it
  // before it returns.
  return hasAnswered;
}

void ReviveMenu::OnFreeClick() {
  btnFree->interactable = false;
  PlayerPrefsManager::SetInt(kFreeReviveStampKey, TimeUtilities::GetTotalSeconds2017());
  StopAllRoutines();
  const Ref<AdManager> ads = AdManager::Instance();
  // With no ad manager, or an ad that does not start, this counts as an unfinished video: the
  // clock starts over, and the free button stays off.
  if (!ads || !ads->ShowRewardAd({this, &ReviveMenu::OnVideoEnd})) OnVideoEnd(false);
}

void ReviveMenu::OnVideoEnd(bool isCompleted) { isCompleted ? Answer(true) : RestartCountdown(); }

void ReviveMenu::Answer(bool isRevived) {
  // Set before Close and RevivePlayer, so nothing that they set off can answer a second time.
  if (std::exchange(hasAnswered, true)) return;
  StopAllRoutines();
  Close();
  level->RevivePlayer(isRevived);
}
