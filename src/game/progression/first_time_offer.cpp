/*
 * Presents the first-time pack and times its offer. The panel opens PurchaseDialog, whose Take
 * hands the pack to InAppPurchaseManager, and Check later swaps the panel for the free-ruby
 * button. The countdown controller keeps two time stamps in the player prefs, the end of the offer
 * and the end of its rest, and on being enabled works out from them which phase applies. The phase
 * therefore carries over between scenes and sessions.
 */
#include "game/progression/first_time_offer.h"

#include "game/core/helpers/clocks.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/progression/in_app_purchase_manager.h"
#include "game/services/level_tag.h"
#include "game/services/one_tracker.h"

// Only whole multiples above the unit are shortened: 2,000,000 gives "2m" and 100,000 gives
// "100k", but 1,500 stays "1500". The tests are strict, so 1,000 stays "1000" and 1,000,000
// becomes "1000k".
std::string ShortenedAmount(int amount) {
  if (amount > 1'000'000 && amount % 1'000'000 == 0) return fmt::format("{}m", amount / 1'000'000);
  if (amount > 1'000 && amount % 1'000 == 0) return fmt::format("{}k", amount / 1'000);
  return std::to_string(amount);
}

void FirstTimePurchasePanel::Describe(Fields& fields) {
  fields.Required("btnPurchase", btnPurchase);
  fields.Optional("source", source);
  fields.Optional("buttonFreeRuby", buttonFreeRuby);
}

void FirstTimePurchasePanel::OnStart() {
  btnPurchase->onClick.Add(this, &FirstTimePurchasePanel::ShowDialog);
  Check();
}

// Works in one direction only: until the pack is taken it changes nothing.
void FirstTimePurchasePanel::Check() {
  if (!InAppPurchaseManager::HasTakenFirstTimePack()) return;
  SetActiveButtonFreeRuby(true);
  Object().SetActive(false);
}

void FirstTimePurchasePanel::SetActiveButtonFreeRuby(bool active) {
  if (buttonFreeRuby) buttonFreeRuby->SetActive(active);
}

void FirstTimePurchasePanel::ShowDialog() {
  PurchaseDialog::Show();
  OneTracker::Instance()->TriggerEvent("FTP_CLICK", {{"current_level", SelectedLevelTag()}, {"source", source}});
}

void FirstTimePurchaseCountDownController::Describe(Fields& fields) {
  fields.Required("countDownUI", countDownUI);
  fields.Optional("disableObject", disableObject);
  fields.Optional("enableObject", enableObject);
}

void FirstTimePurchaseCountDownController::OnEnable() {
  // Once the pack is taken, no countdown starts and both objects keep the state they had.
  if (!InAppPurchaseManager::HasTakenFirstTimePack()) StartRoutine(CheckReOpen());
}

Routine FirstTimePurchaseCountDownController::CheckReOpen() {
  // In a scene that has just loaded, the label and the remote settings are not ready before then.
  co_await EndOfFrame();
  // Resting means that the offer has run out and the reopen time is still ahead. With an offer of
  // 3,600 seconds begun at 1,000 and a rest of 7,200, the countdown ends at 4,600 and sets the
  // reopening to 11,800. Enabling at 5,000 finds a rest; enabling at 11,800 starts a new offer.
  const bool isResting = GetTimeLeft() == 0 &&
                         KTUtilities::GetCurrentTimeStamp() < PlayerPrefsManager::GetFirstTimePurchaseReopenTimeStamp();
  SetActiveDisableObject(!isResting);
  SetActiveEnableObject(isResting);
  if (isResting) co_return;

  // Zero here means that the rest is over, so a new period begins. Time still left is kept, and
  // the countdown resumes from it.
  if (GetTimeLeft() == 0) ResetTimeLeft();
  StartCountDown();
}

void FirstTimePurchaseCountDownController::StartCountDown() {
  if (const int seconds = GetTimeLeft(); seconds > 0) {
    countDownUI->StartCountDown(seconds, {this, &FirstTimePurchaseCountDownController::HandleOverTime});
  } else {
    // Reached when the configured duration is 0, which leaves nothing to count.
    HandleOverTime();
  }
}

int FirstTimePurchaseCountDownController::GetTimeLeft() {
  // A negative stamp marks an offer that never ran, so merely asking for the time left starts it
  // and writes the save.
  if (PlayerPrefsManager::GetFirstTimePurchaseTimeStampToEnd() < 0) ResetTimeLeft();
  return std::max(PlayerPrefsManager::GetFirstTimePurchaseTimeStampToEnd() - KTUtilities::GetCurrentTimeStamp(), 0);
}

void FirstTimePurchaseCountDownController::ResetTimeLeft() {
  const int duration = RemoteSettingsConfig::Values().FirstTimePurchaseDuration;
  PlayerPrefsManager::SetFirstTimePurchaseTimeStampToEnd(KTUtilities::GetCurrentTimeStamp() + duration);
}

void FirstTimePurchaseCountDownController::HandleOverTime() {
  SetActiveDisableObject(false);
  SetActiveEnableObject(true);
  // The rest is measured from the moment this handler runs.
  CalculateReOpenTimeStamp();
}

void FirstTimePurchaseCountDownController::CalculateReOpenTimeStamp() {
  const int rest = RemoteSettingsConfig::Values().FirstTimePurchaseReOpenDuration;
  PlayerPrefsManager::SetFirstTimePurchaseReOpenTimeStamp(KTUtilities::GetCurrentTimeStamp() + rest);
}

void FirstTimePurchaseCountDownController::SetActiveDisableObject(bool active) {
  if (disableObject) disableObject->SetActive(active);
}

void FirstTimePurchaseCountDownController::SetActiveEnableObject(bool active) {
  if (enableObject) enableObject->SetActive(active);
}

void PurchaseDialog::Show() {
  const Ref<PurchaseDialog> dialog = Open();
  // A hide routine still running on this dialog would go on to close it after it was shown again.
  dialog->exiting.Stop();
  dialog->StartRoutine(dialog->PlayShowClip());
}

void PurchaseDialog::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("btnBuy", btnBuy);
  fields.Required("btnClose", btnClose);
  fields.Required("txtGolds", txtGolds);
  fields.Required("txtRuby", txtRuby);
}

void PurchaseDialog::OnStart() {
  btnBuy->onClick.Add(this, &PurchaseDialog::Take);
  btnClose->onClick.Add(this, &PurchaseDialog::Hide);
  txtGolds->text = ShortenedAmount(RemoteSettingsConfig::Values().FirstTimePurchaseGolds);
  txtRuby->text = std::to_string(RemoteSettingsConfig::Values().FirstTimePurchaseRuby);
}

void PurchaseDialog::Take() {
  // A second press during the hide clip credits nothing, since the manager checks whether the pack
  // was taken.
  InAppPurchaseManager::OnCompletePurchaseItem(InAppPurchaseManager::PRODUCT_FIRST_TIME_PURCHASE);
  Hide();
}

void PurchaseDialog::Hide() {
  if (!exiting.IsRunning()) exiting = StartRoutine(ExecuteHideAnim());
}

Routine PurchaseDialog::ExecuteHideAnim() {
  co_await PlayHideClip();
  Close();
}
