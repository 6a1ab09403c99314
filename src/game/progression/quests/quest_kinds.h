#pragma once

#include <memory>

#include "game/progression/quests/base_quest_info_item.h"

// The quest of the kind that the entry's "$type" names. Throws when there is no such kind or the entry is malformed.
std::unique_ptr<BaseQuestInfoItem> ReadQuest(const nlohmann::json& entry);
