#pragma once

#include "game/core/singleton.h"

// Builds the quests when the game starts, and keeps them counting in every scene.
class GameQuestManager : public PersistentSceneSingleton<GameQuestManager> {
 public:
  // Those whose rewards wait to be claimed.
  int GetCompletedQuestCount() const;
};
