/*
 * Holds the common behaviour of a quest: it reads the definition from JSON, restores saved
 * progress and moves through a list of targets. Init loads the record, fits it to the definition
 * and only then registers listeners. Count adds progress and announces a target when it is
 * reached, while GainRewardQuest marks it as rewarded and moves on. The saved record holds the
 * progress, the current target's index and one rewarded flag for each target.
 */
#include "game/progression/quests/base_quest_info_item.h"

#include <fmt/args.h>

#include <algorithm>

#include "game/core/helpers/json.h"
#include "game/core/helpers/text.h"
#include "game/core/player_prefs_manager.h"
#include "game/progression/json_enum.h"
#include "game/progression/quests/game_quest_manager.h"

// Keys missing from a saved record take the struct's default values, so older saves still load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestItemSaveData, CurrentProgressValue, CurrentTargetIndex,
                                                QuestTargetsRewarded)

namespace {

using Json = nlohmann::json;

QuestTargetData ReadTarget(const Json& json) {
  // A target without its number throws, while its rewards may be left out.
  QuestTargetData data{json.at("target").get<float>(), {}};
  for (const Json& reward : json.value("questRewards", Json::array())) {
    data.questRewards.push_back(
        {EnumFromJson<QuestRewardType>(reward.value("rewardType", Json(0))), reward.value("amount", 0.f)});
  }
  return data;
}

// A fresh record when the text is none.
QuestItemSaveData ReadRecord(const std::string& text) {
  try {
    return MyJsonHelper::ParseUntrusted(text).get<QuestItemSaveData>();
  } catch (const Json::exception&) {
    // Empty or damaged text starts the quest afresh instead of stopping the load.
    return {};
  }
}

}  // namespace

std::string QuestTypeName(const Json& entry) {
  const std::string type = entry.value("$type", "BaseQuestInfoItem");
  // Keeps what stands before the first comma, so "KillQuest, Game" gives "KillQuest". Without a
  // comma the whole text is kept.
  return type.substr(0, type.find(','));
}

BaseQuestInfoItem::BaseQuestInfoItem(const Json& entry)
    : iconIndex(entry.value("iconIndex", 0)),
      title(entry.value("title", "")),
      definition(MyJsonHelper::GetJsonTextOfObject(entry)),
      typeName(QuestTypeName(entry)) {
  for (const Json& target : entry.at("questTargetDatas")) questTargetDatas.push_back(ReadTarget(target));
  // The index is clamped to the size minus one, which needs at least one target.
  if (questTargetDatas.empty()) throw std::invalid_argument("a quest needs a target");
  _questItemSaveData.QuestTargetsRewarded.resize(questTargetDatas.size());
}

void BaseQuestInfoItem::Init() {
  // Loaded before the listeners exist, so that no event is counted on a record about to be
  // replaced.
  LoadSavedData();
  Start();
  RegisterListeners();
}

void BaseQuestInfoItem::LoadSavedData() {
  const std::string text = PlayerPrefsManager::GetQuestJsonData(GetQuestDataSaveKey());
  KT_DebugHelper::LogFormat("Quest - {0} - Load: {1}", title, text);
  _questItemSaveData = ReadRecord(text);
  HandleWhenHaveNewTargetToReach();
  RefreshCurrentTargetData();
}

// Fits the record to the file, which may have gained or lost targets since it was saved.
void BaseQuestInfoItem::HandleWhenHaveNewTargetToReach() {
  // New targets get a flag of false and removed ones lose theirs. If both of two targets were
  // rewarded and the file now has three, the index moves from 1 to 2, the first target not yet
  // rewarded. The loop also needs its second test, or a fully rewarded quest would never leave it.
  _questItemSaveData.QuestTargetsRewarded.resize(questTargetDatas.size());
  _questItemSaveData.CurrentTargetIndex =
      std::clamp(_questItemSaveData.CurrentTargetIndex, 0, static_cast<int>(questTargetDatas.size()) - 1);
  while (IsCurrentQuestTargetRewarded() && IsStillHaveTargetToReach()) ChangeToNextTarget();
}

void BaseQuestInfoItem::SaveQuestItemData() {
  const std::string text = MyJsonHelper::GetJsonTextOfObject(_questItemSaveData);
  PlayerPrefsManager::SaveQuestJsonData(GetQuestDataSaveKey(), text);
  KT_DebugHelper::LogFormat("Quest - {0} - Save: {1}", title, text);
}

std::vector<std::string> BaseQuestInfoItem::TitleArguments() const { return {fmt::to_string(CurrentTargetValue())}; }

std::string BaseQuestInfoItem::RealTitle() const {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  // The arguments are text, so a title with a numeric format such as {:.1f} fails and is shown
  // unformatted.
  for (const std::string& argument : TitleArguments()) arguments.push_back(argument);
  try {
    return fmt::vformat(title, arguments);
  } catch (const fmt::format_error& error) {
    Log::Error("Quest title \"{}\": {}", title, error.what());
    return title;
  }
}

Sprite BaseQuestInfoItem::GetQuestIcon() const { return GameQuestManager::Instance()->GetIcon(iconIndex); }

float BaseQuestInfoItem::Completion() const {
  // Progress of 30 towards 40 gives 0.75. A target of zero counts as complete, which avoids the
  // division, and the result is not capped at 1.
  return CurrentTargetValue() > 0 ? GetCurrentProgress() / CurrentTargetValue() : 1;
}

bool BaseQuestInfoItem::IsRewardedAllTarget() const {
  return std::ranges::all_of(_questItemSaveData.QuestTargetsRewarded, [](bool isRewarded) { return isRewarded; });
}

void BaseQuestInfoItem::GainRewardQuest() {
  // Set before the index moves, since it belongs to the current target. ChangeToNextTarget then
  // saves it, even on the last target, where the index stays. Completion is not tested here.
  _questItemSaveData.QuestTargetsRewarded[CurrentTargetIndex()] = true;
  ChangeToNextTarget();
}

void BaseQuestInfoItem::ChangeToNextTarget() {
  if (IsStillHaveTargetToReach()) ++_questItemSaveData.CurrentTargetIndex;
  SaveQuestItemData();
  RefreshCurrentTargetData();
}

void BaseQuestInfoItem::Count(float amount) {
  // Comparing before and after makes the notice appear once, as the target is crossed: going from
  // 9 to 10 of 10 announces it, and going on to 11 does not. Other calls change the record in
  // memory without saving it.
  const bool wasComplete = IsCompleteCurrentTarget();
  _questItemSaveData.CurrentProgressValue += amount;
  if (!wasComplete && IsCompleteCurrentTarget()) HandleReachedTargetValue();
}

void BaseQuestInfoItem::HandleReachedTargetValue() {
  SaveQuestItemData();
  GameQuestManager::Instance()->ShowQuestNotification(iconIndex, RealTitle());
  KT_DebugHelper::LogFormat("QUEST : {0} - COMPLETED", title);
}
