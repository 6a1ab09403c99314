#pragma once

#include <string>

#include "game/ui/framework/menu.h"

// The daily chest, and the other ways to free gold and rubies.
class DailyBonusMenu : public DialogOf<DailyBonusMenu> {
 public:
  // The referrer says who opened it, for analytics.
  static void Show(const std::string& referrer);
};
