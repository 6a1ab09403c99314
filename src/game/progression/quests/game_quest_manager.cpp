/*
 * Turns the quest file into live quest objects when the manager starts and owns them from then on.
 * It also keeps the running total of kills: each kill past the intro is announced as a new total
 * and only then stored, an order the total-kill quest depends on. Menus read the quests from here,
 * and a notice for the player goes through ShowQuestNotification.
 */
#include "game/progression/quests/game_quest_manager.h"

#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game_config.h"
#include "game/core/helpers/json.h"
#include "game/core/player_prefs_manager.h"
#include "game/progression/quests/quest_kinds.h"
#include "game/progression/quests/quest_notices.h"

namespace {

// All of them, or none when the file is missing or wrong.
std::vector<std::unique_ptr<BaseQuestInfoItem>> ReadQuests(const std::string& path) {
  // One malformed or unknown entry throws out of the loop and drops the quests read before it too.
  // The game then runs on with an empty list, and a root that is not an array ends the same way.
  try {
    const nlohmann::json file = MyJsonHelper::GetJsonDataFromResourcesFolder(path);
    std::vector<std::unique_ptr<BaseQuestInfoItem>> quests;
    for (const auto& entry : file.get_ref<const nlohmann::json::array_t&>()) quests.push_back(ReadQuest(entry));
    return quests;
  } catch (const std::exception& error) {
    Log::Error("Cannot read the quests of {}: {}", path, error.what());
    return {};
  }
}

}  // namespace

// Asked at each event rather than once in Init, so counting begins as soon as the intro is passed,
// with no listener to register anew.
bool GameQuestManager::IsCanCalculateProgress() { return PlayerPrefsManager::IsPassIntro(); }

void GameQuestManager::Describe(Fields& fields) {
  fields.Optional("icons", icons);
  fields.Optional("questNotificationIcon", questNotificationIcon);
  fields.Optional("questNotificationAnimator", questNotificationAnimator);
}

void GameQuestManager::Init() {
  questItems = ReadQuests(ResourcePaths::DEFAULT_QUEST_JSONDATA_PATH);
  for (const auto& quest : questItems) quest->Init();
  EventManager::Instance().AddListener(this, &GameQuestManager::CountKill, true);
}

void GameQuestManager::CountKill(const OnEnemyDead&) {
  if (!IsCanCalculateProgress()) return;
  // With 41 kills stored, this announces 42 and then stores 42.
  const float total = PlayerPrefsManager::GetTotalZombiesKilled() + 1;
  // Announced first: a quest knows that this is the kill that completes it by the old total still being stored.
  GlobalEventsTrigger::TriggerEventOnTotalZombieKilledChange(total, 1);
  PlayerPrefsManager::SaveTotalZombiesKillded(total);
}

int GameQuestManager::GetCompletedQuestCount() const {
  return static_cast<int>(std::ranges::count_if(questItems, &BaseQuestInfoItem::IsClaimable));
}

Sprite GameQuestManager::GetIcon(int index) const {
  // The cast to an unsigned type keeps even a negative index inside the list, and the check for an
  // empty list avoids a remainder by zero. With 3 icons, index 4 gives icon 1.
  return icons.empty() ? Sprite() : icons[static_cast<std::size_t>(index) % icons.size()];
}

void GameQuestManager::ShowQuestNotification(int iconIndex, const std::string& text) {
  // Both references are optional, so a manager set up without them drops the notice quietly.
  if (questNotificationIcon) questNotificationIcon->sprite = GetIcon(iconIndex);
  if (questNotificationAnimator) questNotificationAnimator->StartAnimation(text);
}
