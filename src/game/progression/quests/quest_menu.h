#pragma once

#include "game/ui/framework/menu.h"
#include "game/ui/widgets/list.h"

class BaseQuestInfoItem;
class Button;
class Image;
class QuestRewardPopup;
class Slider;
class Text;
class TopBarMenu;

// One quest in the list: its icon, title, progress and rewards, and the button that claims them.
class ListQuestItem : public AddComponent::ListItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetQuest(const BaseQuestInfoItem& quest);
  // Shows the same quest as it stands now.
  void Refresh() override;
  void SetIcon(int index);

 private:
  void HandleRewardText(const BaseQuestInfoItem& quest);

  Ref<Text> _title;
  Ref<Button> _claim;
  Ref<Text> _completed;
  Ref<Slider> _progress;
  Ref<Text> textNumber;
  // Each has a label among its children.
  Ref<SceneObject> goldReward;
  Ref<SceneObject> rubyReward;
  Ref<SceneObject> rewardPanel;
  Ref<Image> icon;
  const BaseQuestInfoItem* cacheQuestItem = nullptr;
};

// The list of quests, where their rewards are claimed.
class QuestMenu : public MenuOf<QuestMenu> {
 public:
  static void Show();
  static void Hide() { Close(); }
  // Those that still have a reward to give, the nearest to completion first.
  static std::vector<BaseQuestInfoItem*> GetQuestItems();
  // Those whose current target is unclaimed, in the order of the file.
  static std::vector<BaseQuestInfoItem*> GetFilteredCompletedQuestList();

  void Describe(Fields& fields) override;
  void SpawnScoreRewardText(Vec2 position, const std::string& text);

 private:
  void OnStart() override;
  void ShowList();
  void FillRow(AddComponent::ListItemBase& row);
  void Claim(AddComponent::ListItemBase& row);

  Ref<TopBarMenu> topBarMenu;
  Ref<AddComponent::List> _list;
  Template _listItem;
  Template scoreTextRewardPrefab;
  Vec2 marginPositionTextScore{};
  Ref<QuestRewardPopup> rewardPopup;
  Ref<SceneObject> textEmpty;
  // As the rows show them, however the counters have moved since.
  std::vector<BaseQuestInfoItem*> questList;
};
