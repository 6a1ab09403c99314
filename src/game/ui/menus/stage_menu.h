#pragma once

#include <string>
#include <vector>

#include "game/core/sound/sound_manager.h"
#include "game/ui/framework/menu.h"
#include "game/ui/menus/level_button.h"
#include "game/ui/widgets/top_bar_menu.h"

// The list of one stage's levels. It celebrates a new star record once, and leads on to the equip screen.
class StageMenu : public MenuOf<StageMenu> {
 public:
  // Does nothing for a stage below 1, which is what is selected before any has been played.
  static void Show(int stage);
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;

  std::vector<Ref<LevelButton>> levelButtons;

 private:
  void OnCreate() override;
  // Being covered ends the celebration, and must not leave the new level locked.
  void OnEnable() override { FinishUnlocking(); }

  void Fill();
  void OnLevelButtonClick(int level);
  void Celebrate();
  Routine PlayCelebration(Ref<LevelButton> finished);
  void FinishUnlocking();

  Ref<Text> title;
  Ref<TopBarMenu> topBarMenu;
  LevelButton::Images defaultImages;
  Ref<Image> demoStageImage;
  std::vector<Sprite> demoStageSprites;
  Ref<Image> backdrop;
  std::vector<Sprite> backdropSprites;
  Ref<SceneObject> notificationPanel;
  std::vector<std::string> stageTitle{"MEGA MALL",   "WALKING STREET", "AIRPORT",
                                      "MIAMI BEACH", "WHITE HOUSE",    "STADIUM"};
  AudioClipExtend unlockSound;
  int stage = 1;
  // The button that is shown locked only until its moment in the celebration.
  Ref<LevelButton> unlocking;
};
