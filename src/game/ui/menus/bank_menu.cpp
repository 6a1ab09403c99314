/*
 * Opens the bank, fits its table to the screen and sees the player out again. Entrance and exit
 * are routines that share one handle, so starting either stops the other. Both the exit and the
 * back key end in Leave, which closes the menu and then tells whoever set OnBankClosed.
 */
#include "game/ui/menus/bank_menu.h"

#include <utility>

#include "engine/render/screen.h"
#include "game/core/string_constant.h"
#include "game/progression/daily_bonus_menu.h"
#include "game/progression/first_time_offer.h"
#include "game/progression/in_app_purchase_manager.h"
#include "game/services/level_tag.h"
#include "game/services/one_tracker.h"

namespace {

constexpr float kDesignAspect = Screen::kDesignSize.x / Screen::kDesignSize.y;
// Keeps rounding from making a 16:9 screen count as narrower or wider. A 4:3 screen, at about
// 1.333, takes the narrow columns, and a 2:1 screen takes the wide row height.
constexpr float kAspectTolerance = 0.001f;
constexpr float kEntranceSeconds = 0.7f;

}  // namespace

Ref<BankMenu> BankMenu::Show(const std::string& referrer) {
  const Ref<BankMenu> bank = Open();
  // Set before the entrance starts, since Enter reports it with the offer.
  bank->referrer = referrer;
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_BANK);
  bank->PlayShowAnimation();
  return bank;
}

DialogBuilder BankMenu::Invitation(Delegate<> goToBank) {
  return DialogBuilder()
      .SetTitle("NOTICE")
      .SetMessage(StringConstant::MES_GO_BANK)
      .SetOnPositiveButtonClick(std::move(goToBank));
}

void BankMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("topBarMenu", topBarMenu);
  fields.Required("btnFreeRuby", btnFreeRuby);
  fields.Required("tableLayoutGroup", tableLayoutGroup);
  fields.Required("narrowColumnWidths", narrowColumnWidths);
  fields.Required("wideRowHeight", wideRowHeight);
  fields.State("referrer", referrer);
}

void BankMenu::OnStart() {
  if (Screen::Aspect() < kDesignAspect - kAspectTolerance) tableLayoutGroup->columnWidths = narrowColumnWidths;
  if (Screen::Aspect() > kDesignAspect + kAspectTolerance) tableLayoutGroup->rowHeight = wideRowHeight;
  btnFreeRuby->onClick.Add([] { DailyBonusMenu::Show("bank_menu"); });
  topBarMenu->BtnLeftAction = {this, [this] { Replace(Exit()); }};
}

void BankMenu::PlayShowAnimation() { Replace(Enter()); }

void BankMenu::Replace(Routine next) {
  // Leaving during the entrance must also cancel the purchase dialog that Enter would still bring
  // up.
  transition.Stop();
  transition = StartRoutine(std::move(next));
}

Routine BankMenu::Enter() {
  co_await PlayShowClip();
  co_await RealSeconds(kEntranceSeconds);
  if (InAppPurchaseManager::HasTakenFirstTimePack()) co_return;

  PurchaseDialog::Show();
  OneTracker::Instance()->TriggerEvent(
      FireBaseEvent::EVENT_FTP_BANK_AUTO_SHOW,
      {{"current_level", SelectedLevelTag()}, {"source", "bank_menu"}, {"referrer", referrer}});
}

// The bank closes only after its hide clip, whereas the back key calls Leave directly and skips
// the clip.
Routine BankMenu::Exit() {
  co_await PlayHideClip();
  Leave();
}

void BankMenu::Leave() {
  Close();
  // The daily bonus can bring the bank to the front again, and the level must not resume behind it.
  if (OnBankClosed && DailyBonusMenu::Instance()) DailyBonusMenu::Hide();
  // Emptied before it is called, so the callback cannot run twice, even if it opens the bank
  // again.
  std::exchange(OnBankClosed, nullptr)();
}
