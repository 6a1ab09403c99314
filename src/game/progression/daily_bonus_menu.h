#pragma once

#include <string>

#include "game/progression/daily_bonus.h"
#include "game/ui/framework/menu.h"

class Button;
class RewardedVideoPack;
class TableLayout;
class TopBarMenu;

// The daily chest, and the other ways to free gold and rubies. Beside the chest it shows one of three panels: the
// first-time offer, a video or the mini-game. It runs in real time, since a paused level's bank may open it.
class DailyBonusMenu : public DialogOf<DailyBonusMenu> {
 public:
  // The referrer says who opened it, for analytics.
  static void Show(const std::string& referrer);
  // Closes it at once.
  static void Hide();

  void Describe(Fields& fields) override;
  void OnBackPressed() override;

 private:
  void OnStart() override;
  void Init();
  Routine Poll();
  Routine Exit();

  void ShowSidePanel(Ref<SceneObject> panel);
  Ref<SceneObject> VideoOrMiniGamePanel() const;
  void CheckClaimBonus();
  void ShowSchedule();
  void CheckInviteFB();
  void ButtonDailyBonusClaimHandler();

  Ref<TopBarMenu> topBarMenu;
  Ref<TableLayout> tableLayoutGroup;
  // What the table takes on screens narrower than 16:9.
  std::vector<float> narrowColumnWidths;

  std::vector<DailyBonus> items;
  // One for each of the first items.
  std::vector<Ref<DailyBonusItem>> cells;
  Ref<Text> dailyBonusMessage;
  Ref<Text> dailyBonusTime;
  Ref<Button> btnDailyBonusClaim;
  Ref<DailyBonusAnim> dailyBonusAnim;

  Ref<SceneObject> ftpPanel;
  Ref<Text> txtFTPGolds;
  Ref<Text> txtFTPRuby;
  Ref<SceneObject> thumpZombiePanel;
  Ref<Button> btnPlayThumpZombie;
  Ref<RewardedVideoPack> rewardedVideoPanel;

  Ref<Button> btnLeaderboard;
  Ref<Button> btnConnectFacebook;
  Ref<Text> txtFBGift;
  Ref<Text> txtFBMessage;

  std::string referrer;
  RoutineHandle exiting;
};
