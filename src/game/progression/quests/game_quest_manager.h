#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "game/core/singleton.h"
#include "game/progression/quests/base_quest_info_item.h"

class Image;
class QuestNotificationAnimationController;
struct OnEnemyDead;

// Builds the quests when the game starts, and keeps them counting in every scene.
class GameQuestManager : public PersistentSceneSingleton<GameQuestManager> {
 public:
  // Most quests ignore what happens in the intro level.
  static bool IsCanCalculateProgress();

  void Describe(Fields& fields) override;

  // In the order of the file. They live as long as the manager.
  const std::vector<std::unique_ptr<BaseQuestInfoItem>>& QuestItems() const { return questItems; }
  // Those whose rewards wait to be claimed.
  int GetCompletedQuestCount() const;
  // The index wraps round. Empty when there are no icons.
  Sprite GetIcon(int index) const;
  void ShowQuestNotification(int iconIndex, const std::string& text);

 private:
  void Init() override;
  void CountKill(const OnEnemyDead&);

  std::vector<Sprite> icons;
  Ref<Image> questNotificationIcon;
  Ref<QuestNotificationAnimationController> questNotificationAnimator;
  std::vector<std::unique_ptr<BaseQuestInfoItem>> questItems;
};

// Marks an object; it does nothing.
class QuestGameGenerator : public Component {};
