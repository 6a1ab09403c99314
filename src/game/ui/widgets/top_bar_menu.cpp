/*
 * Shows the gold and ruby balances in a bar and passes its button clicks on to the owner's
 * actions. OnStart subscribes to the two money events and shows the balances at once, and later
 * events make the counters run to the new amount. The events serve as a signal only: the handlers
 * read the balance itself from MoneySystem. Buttons, title and counters may each be missing.
 */
#include "game/ui/widgets/top_bar_menu.h"

#include "engine/animation/animator.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/ui/widgets/amounts.h"
#include "game/ui/widgets/number_counter_effect.h"

namespace {

void ShowBalance(Ref<Button> button, int balance) {
  if (!button) return;
  if (const auto counter = button->Object().GetComponentInChildren<NumberCounterEffect>()) {
    // Goes through the counter when there is one, as text set directly would leave its Value
    // behind and make the next count start from the wrong number.
    counter->SetValue(balance);
  } else {
    button->Object().GetComponentInChildren<Text>()->text = TextUtil::N0(balance);
  }
}

void CountToBalance(Ref<Button> button, int balance, void (*pulse)(const Ref<Animator>&)) {
  const auto counter = button ? button->Object().GetComponentInChildren<NumberCounterEffect>() : nullptr;
  // Covers a missing button as well, which ShowBalance ignores. Without a counter the new balance
  // appears at once, with no pulse.
  if (!counter) return ShowBalance(button, balance);
  // Value is the number that the counter is heading for, not the one on show, so changes in quick
  // succession still add up. With 100 as the goal and a balance of 150 it adds 50, and a further
  // change to 170 adds 20 even in mid-count.
  counter->AddValue(balance - counter->Value());
  pulse(button->GetComponent<Animator>());
}

}  // namespace

void TopBarMenu::Describe(Fields& fields) {
  fields.Optional("barTitle", barTitle);
  fields.Optional("buttonLeft", buttonLeft);
  fields.Optional("buttonGold", buttonGold);
  fields.Optional("buttonRuby", buttonRuby);
  fields.Optional("buttonRight", buttonRight);
}

void TopBarMenu::OnCreate() {
  // The action is looked up at the click, not here, so the owner may set or replace it after this
  // has run.
  if (buttonLeft) buttonLeft->onClick.Add(this, [this] { BtnLeftAction(); });
  if (buttonGold) buttonGold->onClick.Add(this, [this] { BtnGoldAction(); });
  if (buttonRuby) buttonRuby->onClick.Add(this, [this] { BtnRubyAction(); });
  if (buttonRight) buttonRight->onClick.Add(this, [this] { BtnRightAction(); });
}

void TopBarMenu::OnStart() {
  EventManager::Instance().AddListener(this, &TopBarMenu::OnGoldChanged);
  EventManager::Instance().AddListener(this, &TopBarMenu::OnRubyChanged);
  Refresh();
}

void TopBarMenu::SetTitle(const std::string& text) {
  if (barTitle) barTitle->text = text;
}

void TopBarMenu::Refresh() {
  ShowBalance(buttonGold, MoneySystem::Instance().GetCurrentGolds());
  ShowBalance(buttonRuby, MoneySystem::Instance().GetCurrentRubys());
}

void TopBarMenu::OnGoldChanged(const OnGoldChange&) {
  CountToBalance(buttonGold, MoneySystem::Instance().GetCurrentGolds(), PulseGoldCounter);
}

void TopBarMenu::OnRubyChanged(const OnRubyChange&) {
  CountToBalance(buttonRuby, MoneySystem::Instance().GetCurrentRubys(), PulseRubyCounter);
}
