/*
 * Sells a missile strike for rubies. A click asks for confirmation as long as the first-use flag
 * is set, and otherwise goes straight to the purchase. When the payment fails, the player is
 * offered the bank, and closing the bank tries the purchase once more. Ask pauses the level for
 * each question, so every answer has to lead to a PauseLevel(false).
 */
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/player/missile_support_controller.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/hud/notifications.h"
#include "game/ui/menus/bank_menu.h"

namespace {

constexpr float kCoolDownSeconds = 5;

}  // namespace

void GamePlayMenu::SetActiveButtonUseMissile() { SetMissileButton(PlayerPrefsManager::IsCanUseMissileSupport()); }

void GamePlayMenu::SetMissileButton(bool enable) {
  if (!buttonUseMissile) return Log::Error("Buton use missile missing!");
  buttonUseMissile->interactable = enable;
  // The button has already been switched by now, so a missing icon costs only the picture.
  if (!imageIconButtonUseMissile) return Log::Error("Image button use missile is missing");
  imageIconButtonUseMissile->sprite = enable ? spriteEnableUseMissile : spriteDisableUseMissile;
}

void GamePlayMenu::OnClickButtonUseMissile() {
  const Ref<GamePlayManager> level = FindFirst<GamePlayManager>();
  if (!PlayerPrefsManager::IsCanUseMissileSupport() || (level && level->HasEnded())) return;
  if (!PlayerPrefsManager::IsFirstTimeUseMissileSupport()) return BuyStrikeOrOfferBank();
  Ask(DialogBuilder()
          .SetTitle(titleAskForUseMissileSupport)
          .SetMessage(fmt::format(fmt::runtime(messageAskForUseMissileSupport), rubyCostUseMissileSupport))
          .SetOnPositiveButtonClick({this, &GamePlayMenu::AcceptFirstStrike}));
}

void GamePlayMenu::Ask(DialogBuilder question) {
  PauseLevel(true);
  // This covers refusing and cancelling only. The accepting handlers resume the level themselves:
  // AcceptFirstStrike at once, VisitBank when the bank closes.
  const Delegate<> refuse = [] { PauseLevel(false); };
  question.SetOnNegativeButtonClick(refuse).SetOnCancel(refuse).Show();
}

void GamePlayMenu::AcceptFirstStrike() {
  PauseLevel(false);
  // Cleared before the payment is tried, so the question does not return even if the wallet is
  // short.
  PlayerPrefsManager::SetFirstTimeUseMissileSupport(false);
  BuyStrikeOrOfferBank();
}

void GamePlayMenu::BuyStrikeOrOfferBank() {
  if (BuyStrike()) return;
  NotificationMenu::Show(messageNotEnoughRuby, true);
  Ask(BankMenu::Invitation({this, &GamePlayMenu::VisitBank}));
}

void GamePlayMenu::VisitBank() {
  const auto resume = [this] {
    PauseLevel(false);
    // The result is dropped, so a player who comes back still short is not sent to the bank again.
    BuyStrike();
  };
  BankMenu::Show("call_missile")->OnBankClosed = {this, resume};
}

bool GamePlayMenu::BuyStrike() {
  bool isPaid = false;
  // The callback writes to a local that is read right after the call, so the answer has to arrive
  // before WithdrawRubys returns.
  MoneySystem::Instance().WithdrawRubys(rubyCostUseMissileSupport, [&](const Response& response) {
    isPaid = response.status == MoneySystem::STATUS_SUCCESS;
  });
  if (!isPaid) return false;

  SetMissileButton(false);
  CallLater("EnableMissileSupport", kCoolDownSeconds);
  MissileSupportController::Instance()->SpawnMissiles();
  NotificationCallBackupMenu::Show();
  if (notificationPaymentRubyMissileSupport)
    notificationPaymentRubyMissileSupport->ShowPayment(rubyCostUseMissileSupport);
  return true;
}
