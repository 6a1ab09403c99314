#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"

enum class QuestRewardType { Gold, Ruby };
ENUM_NAMES(QuestRewardType, Gold, Ruby)

struct QuestReward {
  QuestRewardType rewardType = QuestRewardType::Gold;
  float amount = 0;
};

struct QuestTargetData {
  float target = 0;
  std::vector<QuestReward> questRewards;
};

// What the save holds of one quest.
struct QuestItemSaveData {
  float CurrentProgressValue = 0;
  int CurrentTargetIndex = 0;
  // One for each target.
  std::vector<bool> QuestTargetsRewarded;
};

// A standing goal: rising targets on one counter, which a claim never resets. On its own it never counts; the kinds in
// quest_kinds.cpp say what moves the counter and when it is _questItemSaveData.
class BaseQuestInfoItem {
 public:
  // From an entry of the quest file. Throws when that is malformed.
  explicit BaseQuestInfoItem(const nlohmann::json& entry);
  virtual ~BaseQuestInfoItem() = default;

  // Loads the saved record and starts counting.
  void Init();
  // For a bus whose listeners were cleared.
  void OnEventManagerReloaded() { RegisterListeners(); }

  // The title with the current target written into it.
  virtual std::string RealTitle() const;
  Sprite GetQuestIcon() const;
  virtual float GetCurrentProgress() const { return _questItemSaveData.CurrentProgressValue; }
  int CurrentTargetIndex() const { return _questItemSaveData.CurrentTargetIndex; }
  float CurrentTargetValue() const { return questTargetDatas[CurrentTargetIndex()].target; }
  const std::vector<QuestReward>& QuestRewards() const { return questTargetDatas[CurrentTargetIndex()].questRewards; }
  // The progress as a share of the current target. It goes on rising past 1.
  float Completion() const;

  bool IsCompleteCurrentTarget() const { return GetCurrentProgress() >= CurrentTargetValue(); }
  bool IsCurrentQuestTargetRewarded() const { return _questItemSaveData.QuestTargetsRewarded[CurrentTargetIndex()]; }
  bool IsClaimable() const { return IsCompleteCurrentTarget() && !IsCurrentQuestTargetRewarded(); }
  bool IsRewardedAllTarget() const;
  bool IsStillHaveTargetToReach() const { return CurrentTargetIndex() + 1 < std::ssize(questTargetDatas); }
  // Marks the current target as claimed and moves on to the next. Paying is the caller's business.
  void GainRewardQuest();

  std::string GetQuestDataSaveKey() const { return typeName + KeySuffix() + "_SAVE"; }
  // As an entry of the quest file.
  const std::string& GetJsonDataSerilize() const { return definition; }

  const int iconIndex;
  const std::string title;

 protected:
  // Once, after the record has been loaded.
  virtual void Start() {}
  virtual void RegisterListeners() {}
  // Whenever a target becomes the current one.
  virtual void RefreshCurrentTargetData() {}
  // Tells apart the records of two quests of one kind.
  virtual std::string KeySuffix() const { return {}; }
  // The title's {0}, {1} and so on.
  virtual std::vector<std::string> TitleArguments() const;

  void SetCurrentProgress(float progress) { _questItemSaveData.CurrentProgressValue = progress; }
  // Adds to the counter. Only the count that reaches the target saves it.
  void Count(float amount = 1);
  // Saves, and shows the notice.
  void HandleReachedTargetValue();
  void SaveQuestItemData();

 private:
  void LoadSavedData();
  void HandleWhenHaveNewTargetToReach();
  void ChangeToNextTarget();

  std::string definition;
  std::string typeName;
  // Never empty.
  std::vector<QuestTargetData> questTargetDatas;
  QuestItemSaveData _questItemSaveData;
};

// The kind of quest that an entry of the quest file names.
std::string QuestTypeName(const nlohmann::json& entry);
