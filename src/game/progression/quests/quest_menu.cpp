/*
 * Shows the quests that still have a reward to give, and pays out when the player claims one.
 * ShowList takes a sorted snapshot of the manager's quests and has the list build its rows;
 * FillRow and Claim then find a row's quest by its Index in that snapshot. A claim credits the
 * money, moves the quest to its next target, shows the popup and rebuilds the list. The menu holds
 * bare pointers, as the manager owns the quests.
 */
#include "game/progression/quests/quest_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/helpers/text.h"
#include "game/core/money_system.h"
#include "game/progression/quests/game_quest_manager.h"
#include "game/progression/quests/quest_notices.h"
#include "game/services/one_tracker.h"
#include "game/ui/hud/reward_score_float_ui.h"
#include "game/ui/widgets/top_bar_menu.h"

namespace {

constexpr Color kGray{0.5f, 0.5f, 0.5f};

// Takes the test as a pointer to member, so both public lists share one loop. The result is empty
// when there is no manager.
std::vector<BaseQuestInfoItem*> QuestsExcept(bool (BaseQuestInfoItem::*isLeftOut)() const) {
  std::vector<BaseQuestInfoItem*> quests;
  const auto manager = GameQuestManager::Instance();
  if (!manager) return quests;
  for (const auto& quest : manager->QuestItems()) {
    if (!std::invoke(isLeftOut, *quest)) quests.push_back(quest.get());
  }
  return quests;
}

// Credits whole amounts, and gives back the totals to show, which are rounded instead.
ZxCoin HandleQuestRewards(const std::vector<QuestReward>& rewards) {
  ZxCoin shown;
  for (const QuestReward& reward : rewards) {
    // Chooses the field once, so that the payment and the shown total go to the same currency.
    const auto currency = reward.rewardType == QuestRewardType::Gold ? &ZxCoin::gold : &ZxCoin::ruby;
    ZxCoin paid;
    paid.*currency = TruncateToInt(reward.amount);
    MoneySystem::Instance().AddZxCoin(paid);
    // An amount of 2.7 credits 2 and shows 3. Several rewards in one currency add up here.
    shown.*currency += TruncateToInt(std::nearbyint(reward.amount));
  }
  return shown;
}

}  // namespace

void ListQuestItem::Describe(Fields& fields) {
  ListItemBase::Describe(fields);
  fields.Required("_title", _title);
  fields.Required("_claim", _claim);
  fields.Required("_completed", _completed);
  fields.Required("_progress", _progress);
  fields.Required("textNumber", textNumber);
  fields.Required("goldReward", goldReward);
  fields.Required("rubyReward", rubyReward);
  fields.Required("rewardPanel", rewardPanel);
  fields.Required("icon", icon);
}

void ListQuestItem::SetQuest(const BaseQuestInfoItem& quest) {
  const bool isDone = quest.IsRewardedAllTarget();
  // Kept for Refresh, which fills the row again from the same quest. The pointer stays good for as
  // long as the manager lives.
  cacheQuestItem = &quest;
  SetIcon(quest.iconIndex);
  textNumber->text = std::to_string(Index + 1);
  _title->text = quest.RealTitle();
  _completed->text =
      isDone ? "COMPLETED" : TextUtil::N0(quest.GetCurrentProgress()) + "/" + TextUtil::N0(quest.CurrentTargetValue());
  // Completion belongs to the current target only, so a quest with nothing left to claim is set to
  // a full bar directly.
  _progress->SetValue(isDone ? 1 : quest.Completion());

  rewardPanel->SetActive(!isDone);
  HandleRewardText(quest);
  _claim->Object().SetActive(!isDone);
  _claim->interactable = quest.IsClaimable();
  _claim->Object().GetComponentInChildren<Text>()->color = quest.IsClaimable() ? Color() : kGray;
}

void ListQuestItem::Refresh() {
  if (cacheQuestItem) SetQuest(*cacheQuestItem);
}

void ListQuestItem::SetIcon(int index) { icon->sprite = GameQuestManager::Instance()->GetIcon(index); }

void ListQuestItem::HandleRewardText(const BaseQuestInfoItem& quest) {
  // Both are hidden first because a row can be filled again, and a currency from an earlier target
  // would otherwise stay visible.
  goldReward->SetActive(false);
  rubyReward->SetActive(false);
  for (const QuestReward& reward : quest.QuestRewards()) {
    const Ref<SceneObject> shown = reward.rewardType == QuestRewardType::Gold ? goldReward : rubyReward;
    shown->SetActive(true);
    shown->GetComponentInChildren<Text>()->text = fmt::to_string(reward.amount);
  }
}

void QuestMenu::Show() {
  Open();
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_QUEST);
}

std::vector<BaseQuestInfoItem*> QuestMenu::GetQuestItems() {
  auto quests = QuestsExcept(&BaseQuestInfoItem::IsRewardedAllTarget);
  // Completion can pass 1, so a quest at 150 of 100 comes before one at 100 of 100, and one at 20
  // of 100 follows. Ties keep the order of the file.
  std::ranges::stable_sort(quests, std::greater(), &BaseQuestInfoItem::Completion);
  return quests;
}

std::vector<BaseQuestInfoItem*> QuestMenu::GetFilteredCompletedQuestList() {
  return QuestsExcept(&BaseQuestInfoItem::IsCurrentQuestTargetRewarded);
}

void QuestMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("topBarMenu", topBarMenu);
  fields.Required("_list", _list);
  fields.Required("_listItem", _listItem);
  fields.Optional("scoreTextRewardPrefab", scoreTextRewardPrefab);
  fields.Optional("marginPositionTextScore", marginPositionTextScore);
  fields.Required("rewardPopup", rewardPopup);
  fields.Required("textEmpty", textEmpty);
}

void QuestMenu::OnStart() {
  topBarMenu->BtnLeftAction = {this, &QuestMenu::OnBackPressed};
  // The handlers go in before ShowList creates the rows, since FillRow is what gives a row its
  // content.
  _list->onItemLoaded = {this, &QuestMenu::FillRow};
  _list->onItemSelected = {this, &QuestMenu::Claim};
  ShowList();
}

void QuestMenu::ShowList() {
  // The snapshot has to be renewed before the rows are created, because they are looked up in it
  // by position.
  questList = GetQuestItems();
  textEmpty->SetActive(questList.empty());
  _list->Destroy();
  _list->Create(static_cast<int>(questList.size()), _listItem);
}

void QuestMenu::FillRow(AddComponent::ListItemBase& row) {
  // Throws if the row template is not a ListQuestItem or the index lies outside the snapshot.
  dynamic_cast<ListQuestItem&>(row).SetQuest(*questList.at(row.Index));
}

void QuestMenu::Claim(AddComponent::ListItemBase& row) {
  BaseQuestInfoItem& quest = *questList.at(row.Index);
  // The button shows the state from when the row was last filled, so the quest itself is asked
  // again before any money is paid.
  if (!quest.IsClaimable()) return;
  // Must come before GainRewardQuest: QuestRewards gives those of the current target, and the
  // claim moves on to the next one.
  const ZxCoin shown = HandleQuestRewards(quest.QuestRewards());
  quest.GainRewardQuest();
  rewardPopup->ShowUp(shown.gold, shown.ruby);
  // The claim may have changed the quest's place in the order or removed it from the list
  // altogether.
  ShowList();
}

void QuestMenu::SpawnScoreRewardText(Vec2 position, const std::string& text) {
  // The prefab is optional, and without it no label appears.
  if (!scoreTextRewardPrefab) return;
  const Ref<SceneObject> label = Instantiate(scoreTextRewardPrefab, {.parent = Object()});
  label->SetPosition(position + marginPositionTextScore);
  label->GetComponent<RewardScoreFloatUI>()->SetText(text);
}
