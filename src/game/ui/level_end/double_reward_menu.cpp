/*
 * Runs the dialog that counts up the loot, shows the doubled sums and offers a video for them.
 * Show fills in the reward before it calls Init, because CountUp reads it. A completed video leads
 * through OnVideoEnd to the payment and a notice, whose button calls Hide, as the close button
 * does.
 */
#include "game/ui/level_end/double_reward_menu.h"

#include "game/core/string_constant.h"
#include "game/services/one_tracker.h"
#include "game/ui/framework/dialog_menu.h"

void DoubleRewardMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Optional("buttonDouble", buttonDouble);
  fields.Optional("buttonClose", buttonClose);
  fields.Required("goldTxt", goldTxt);
  fields.Required("rubyTxt", rubyTxt);
  fields.Required("resultGoldTxt", resultGoldTxt);
  fields.Required("resultRubyTxt", resultRubyTxt);
  fields.Required("X2Gold", X2Gold);
  fields.Required("X2Ruby", X2Ruby);
}

void DoubleRewardMenu::Show(int gold, int ruby, Delegate<bool> onMenuClosed) {
  const Ref<DoubleRewardMenu> menu = Open();
  menu->reward.gold = gold;
  menu->reward.ruby = ruby;
  menu->OnMenuClosed = std::move(onMenuClosed);
  menu->Init();
}

void DoubleRewardMenu::OnStart() {
  if (buttonDouble) buttonDouble->onClick.Add(this, &DoubleRewardMenu::OnDoubleClick);
  if (buttonClose) buttonClose->onClick.Add(this, &DoubleRewardMenu::Hide);
}

void DoubleRewardMenu::Init() {
  // A second Init starts the count afresh, with no older routine still adding to the same
  // counters.
  StopAllRoutines();
  StartRoutine(CountUp());
}

Routine DoubleRewardMenu::CountUp() {
  for (const auto& counter : {goldTxt, rubyTxt, resultGoldTxt, resultRubyTxt}) counter->SetValue(0);
  for (const auto& mark : {X2Gold, X2Ruby}) mark->SetActive(false);
  goldTxt->AddValue(reward.gold);
  rubyTxt->AddValue(reward.ruby);
  co_await RealSeconds(1);
  for (const auto& mark : {X2Gold, X2Ruby}) mark->SetActive(true);
  co_await RealSeconds(0.5f);
  resultGoldTxt->AddValue(2 * reward.gold);
  resultRubyTxt->AddValue(2 * reward.ruby);
}

void DoubleRewardMenu::OnDoubleClick() {
  // Switched off before the request, so a second click cannot ask for another video.
  buttonDouble->interactable = false;
  reward.RequestVideo({this, &DoubleRewardMenu::OnVideoEnd});
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_DOUBLE_MENU_CLICK);
}

void DoubleRewardMenu::OnVideoEnd(bool isCompleted) {
  // Pay answers true only once, so a repeated callback neither stamps the offer nor shows the
  // notice again.
  if (!isCompleted || !reward.Pay()) return;
  DoubleReward::StampOffer();
  DialogBuilder()
      .SetTitle("NOTICE")
      .SetMessage(fmt::format(StringConstant::MES_REWARD_DOUBLE, 2 * reward.gold, 2 * reward.ruby))
      .SetCancelable(false)
      .SetOnPositiveButtonClick({this, &DoubleRewardMenu::Hide})
      .Show();
}

void DoubleRewardMenu::Hide() {
  Close();
  // The delegate is taken out of the member before it runs, so it cannot run twice, and one that
  // the callback sets by opening the menu again is not wiped.
  std::exchange(OnMenuClosed, {})(reward.isRewarded);
}
