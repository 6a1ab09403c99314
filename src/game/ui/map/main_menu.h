#pragma once

#include "game/ui/framework/menu.h"
#include "game/ui/widgets/top_bar_menu.h"

class FirstTimePurchasePanel;
class MapMenuSocial;

// The first menu of the menu scene: the city map, and the buttons around it.
class MainMenu : public SimpleMenu<MainMenu> {
 public:
  void Describe(Fields& fields) override;
  void OnMenuBecameVisible() override;
  void OnMenuBecameInvisible() override;
  void OnBackPressed() override;

  void OnStageButtonClick(int stage);
  void OnShopButtonClick();
  void OnCinemaButtonClick();
  void OnEquipButtonClick();
  void OnQuestButtonClick() { OpenQuestMenu(); }
  void OpenQuestMenu();
  void OnSettingButtonClick();
  void OnGoldButtonClick();
  void OnRubyButtonClick();

  // The first stage's area, at which the tutorial points.
  Ref<Button> GetBtnStage1() const { return btnStage1; }
  // Puts each friend's picture beside the furthest stage that they have reached.
  void ShowFacebookFriends();

 private:
  void OnStart() override;
  void ShowQuestCount();

  Ref<TopBarMenu> topBarMenu;
  Ref<Button> btnStage1;
  Ref<FirstTimePurchasePanel> firstTimePurchasePanel;
  Ref<SceneObject> questNotification;
  Ref<MapMenuSocial> mapMenuSocial;
};
