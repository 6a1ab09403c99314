/*
 * Decides whether the shop and the cinema on the map stand open or closed, and what a tap on them
 * does. The base class checks a place at its start and again on each OnMainMenuVisible event,
 * through the CheckStageStatus that the subclass supplies. That check settles the look and the
 * tapping together through SetActiveArea. The cinema adds a countdown, which runs its own check
 * again when it ends.
 */
#include "game/ui/map/areas.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/helpers/clocks.h"
#include "game/core/helpers/text.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/progression/cinema.h"
#include "game/services/placements/ads_controller.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/framework/dialog_menu.h"

namespace {

// Either counter is enough: with level 0 and stage 1 completed the answer is still yes.
bool HasWonALevel() {
  return PlayerPrefsManager::GetCompletedLevel() > 0 || PlayerPrefsManager::GetCompletedStage() > 0;
}

}  // namespace

void AreaBase::Describe(Fields& fields) {
  fields.Required("activeState", activeState);
  fields.Required("inActiveState", inActiveState);
  fields.State("isOpen", isOpen);
}

void AreaBase::OnCreate() { GetComponent<Button>()->onClick.Add(this, &AreaBase::OnClickButtonSelectArea); }

void AreaBase::OnStart() {
  EventManager::Instance().AddListener<OnMainMenuVisible>({this, [this](const auto&) { CheckStageStatus(); }});
  EventManager::Instance().AddListener<OnMainMenuInvisible>({this, [this](const auto&) { OnMenuCovered(); }});
  CheckStageStatus();
}

void AreaBase::SetActiveArea(bool enable) {
  isOpen = enable;
  // A fade left over from OpenGradually would go on changing the opacity that the next line sets
  // to full.
  Tween::KillAll(activeState);
  activeState->tint.a = 1;
  activeState->SetActive(enable);
  inActiveState->SetActive(!enable);
  SetTappable(enable);
}

void AreaBase::OpenGradually(float seconds) {
  SetActiveArea(true);
  // SetActiveArea has just hidden the closed look, but it has to stay behind the open one, which
  // starts fully transparent, until the fade completes.
  inActiveState->SetActive(true);
  activeState->tint.a = 0;
  Tween::Opacity(activeState, 1, seconds).OnComplete({this, [this] { inActiveState->SetActive(false); }});
}

void AreaBase::SetTappable(bool tappable) { GetComponent<Button>()->interactable = tappable; }

void AreaShop::OnStart() {
  AreaBase::OnStart();
  // The base class has already checked by now. The shop is shut again and gets its answer from
  // CheckShortly, 0.2 real seconds later.
  SetActiveArea(false);
  StartRoutine(CheckShortly());
}

Routine AreaShop::CheckShortly() {
  co_await RealSeconds(0.2f);
  CheckStageStatus();
}

void AreaShop::CheckStageStatus() { SetActiveArea(HasWonALevel()); }

void AreaShop::OnClickButtonSelectArea() { EquipMenu::ShowShop(); }

void AreaCinema::Describe(Fields& fields) {
  AreaBase::Describe(fields);
  fields.Required("clockText", clockText);
}

void AreaCinema::CheckStageStatus() {
  // Stopped before anything else, so that checking again during a countdown does not leave two of
  // them writing to the same text.
  clock.Stop();
  SetActiveArea(false);
  ShowClock("");
  if (!HasWonALevel()) return;

  isAdsRunningOut = Cinema::IsAdsRunningOut();
  if (isAdsRunningOut) {
    // The place keeps its closed look but takes taps, so that the dialog can explain why there is
    // no video.
    SetTappable(true);
    ShowClock("CLOSED");
  } else if (!Cinema::IsAdsReadyToShow()) {
    clock = StartRoutine(RunClock());
  } else if (const auto ads = ZXAds::AdsController::Instance()) {
    // The place stays closed until a video has loaded. Answers for other placements are ignored.
    const auto open = [this](ZXAds::AdNetwork, ZXAds::AdPlacement placement) {
      // The answer may come after a video has started the clock.
      if (placement == ZXAds::AdPlacement::Cinema && Cinema::CanShow()) SetActiveArea(true);
    };
    ads->Load(ZXAds::AdPlacement::Cinema, {.OnAdLoaded = {this, open}});
  }
}

void AreaCinema::OnClickButtonSelectArea() {
  // Blocks a second tap while the dialog is up. Closing the dialog without a video makes the place
  // tappable again, while accepting one leaves that to CheckStageStatus.
  SetTappable(false);
  const Delegate<> reopen{this, [this] { SetTappable(true); }};
  DialogBuilder dialog{
      .title = "NOTICE", .OnPositiveButtonClick = reopen, .OnNegativeButtonClick = reopen, .OnCancel = reopen};
  if (isAdsRunningOut) {
    dialog.SetMessage("We have run out of tickets.\nPlease come back tomorrow!");
  } else {
    const std::string reward = TextUtil::N0(RemoteSettingsConfig::Values().CinemaReward);
    dialog.SetMessage(fmt::format("Watch a short video to earn {} gold.", reward));
    dialog.SetOnPositiveButtonClick({this, [this] {
                                       Cinema::Show();
                                       CheckStageStatus();
                                     }});
  }
  dialog.Show();
}

void AreaCinema::ShowClock(const std::string& text) {
  clockText->text = text;
  clockText->Object().Parent()->SetActive(!text.empty());
}

Routine AreaCinema::RunClock() {
  while (!Cinema::IsAdsReadyToShow()) {
    const double waited = TimeUtilities::GetTotalSeconds2017() - Cinema::GetLastViewCinema();
    // With a delay of 3700 seconds and 35.5 waited, 3664.5 is cut to 3664 and shown as 01:01:04. A
    // wait longer than the delay shows zeros rather than a negative time.
    const int left = std::max(TruncateToInt(RemoteSettingsConfig::Values().CinemaOpenDelay - waited), 0);
    ShowClock(fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60));
    co_await RealSeconds(1);
  }
  // Takes the clock away and moves on to loading a video.
  CheckStageStatus();
}
