#pragma once

#include "game/ui/framework/menu.h"

// The list of quests, where their rewards are claimed.
class QuestMenu : public MenuOf<QuestMenu> {
 public:
  static void Show();
};
