/*
 * Runs the map's main menu: it wires the top bar, opens the other menus and keeps the quest badge
 * and the friends' pictures up to date. OnStart does the work needed once, while
 * OnMenuBecameVisible repeats whatever may have changed while another menu was in front. Its
 * visible and invisible events are also what the places on the map react to, so they check
 * themselves without this menu knowing them.
 */
#include "game/ui/map/main_menu.h"

#include <map>

#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/drops/data_manager.h"
#include "game/progression/cinema.h"
#include "game/progression/first_time_offer.h"
#include "game/progression/quests/game_quest_manager.h"
#include "game/progression/quests/quest_menu.h"
#include "game/services/native/popup_splash_ads.h"
#include "game/services/one_tracker.h"
#include "game/services/social/friend_avatars.h"
#include "game/services/social/google_play_game.h"
#include "game/services/social/social_manager.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/menus/bank_menu.h"
#include "game/ui/menus/exit_menu.h"
#include "game/ui/menus/setting_menu.h"
#include "game/ui/menus/stage_menu.h"

void MainMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("topBarMenu", topBarMenu);
  fields.Required("btnStage1", btnStage1);
  // This panel and mapMenuSocial may be absent, so code that uses them has to test them first.
  fields.Optional("firstTimePurchasePanel", firstTimePurchasePanel);
  fields.Required("questNotification", questNotification);
  fields.Optional("mapMenuSocial", mapMenuSocial);
  fields.Method("OnStageButtonClick", &MainMenu::OnStageButtonClick);
  fields.Method("OnShopButtonClick", &MainMenu::OnShopButtonClick);
  fields.Method("OnCinemaButtonClick", &MainMenu::OnCinemaButtonClick);
  fields.Method("OnEquipButtonClick", &MainMenu::OnEquipButtonClick);
  fields.Method("OnQuestButtonClick", &MainMenu::OnQuestButtonClick);
  fields.Method("OpenQuestMenu", &MainMenu::OpenQuestMenu);
  fields.Method("ShowFacebookFriends", &MainMenu::ShowFacebookFriends);
}

void MainMenu::OnStart() {
  topBarMenu->BtnLeftAction = {this, &MainMenu::OnSettingButtonClick};
  topBarMenu->BtnRubyAction = {this, &MainMenu::OnRubyButtonClick};
  topBarMenu->BtnGoldAction = {this, &MainMenu::OnGoldButtonClick};
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_OPEN_MAIN_MENU);
  // The exchange sets the flag and gives back its old value, so the splash is shown only if the
  // flag was still false. Coming back to this menu later does not repeat it.
  if (!std::exchange(DataManager::Instance().isShowedSplashAds, true)) PopupSplashAds::Show();
}

void MainMenu::OnMenuBecameVisible() {
  Menu::OnMenuBecameVisible();
  topBarMenu->Refresh();
  if (firstTimePurchasePanel) firstTimePurchasePanel->Check();
  GlobalEventsTrigger::TriggerEventOnMainMenuVisible();
  ShowQuestCount();
}

// AreaBase listens for this and passes it on to OnMenuCovered.
void MainMenu::OnMenuBecameInvisible() { EventManager::Instance().TriggerEvent(OnMainMenuInvisible{}); }

void MainMenu::OnBackPressed() { ExitMenu::Show(); }

// Without a quest manager the count is 0, and a count of 0 hides the badge.
void MainMenu::ShowQuestCount() {
  const auto quests = GameQuestManager::Instance();
  const int count = quests ? quests->GetCompletedQuestCount() : 0;
  questNotification->GetComponentInChildren<Text>()->text = std::to_string(count);
  questNotification->SetActive(count > 0);
}

void MainMenu::OnStageButtonClick(int stage) {
  // Stored before the stage menu opens, so that the selection is already current when that menu is
  // built.
  PlayerPrefsManager::SetSelectedStage(stage);
  StageMenu::Show(stage);
}

void MainMenu::OnShopButtonClick() { EquipMenu::ShowShop(); }

// Goes straight to the video, without the question that AreaCinema asks first.
void MainMenu::OnCinemaButtonClick() { Cinema::Show(); }

void MainMenu::OnEquipButtonClick() { EquipMenu::ShowEquip(); }

void MainMenu::OpenQuestMenu() { QuestMenu::Show(); }

void MainMenu::OnSettingButtonClick() { SettingMenu::Show(); }

// The text is the referrer that the bank reports to analytics, so each currency button passes its
// own.
void MainMenu::OnGoldButtonClick() { BankMenu::Show("main_menu_topbar_gold"); }

void MainMenu::OnRubyButtonClick() { BankMenu::Show("main_menu_topbar_ruby"); }

// May take two passes. With no friends known yet, it asks for them and leaves, and the answer
// calls it again.
void MainMenu::ShowFacebookFriends() {
  const auto social = FindFirst<SocialManager>();
  if (!mapMenuSocial || !social) return;
  if (social->facebookFriends.empty()) {
    if (!social->IsFBInitialized() || !social->IsFBLoggedIn()) return;
    return social->GetFBFriend({this, [this](const FacebookFriendResponse& response) {
                                  // An empty answer ends the matter here, where calling again
                                  // would only send the same request once more.
                                  if (!response.data.empty()) ShowFacebookFriends();
                                }});
  }

  const auto games = FindFirst<GooglePlayGame>();
  // The pictures come from these profiles. The Facebook list above only decides whether to go on.
  if (!games || games->facebookFriendProfiles.empty()) return;
  std::map<int, std::vector<std::string>> picturesByStage;
  for (const UserProfile& profile : games->facebookFriendProfiles) {
    // Stages count from 1 in the profile and from 0 here: two friends at stage 3 and one at stage
    // 1 give two pictures under key 2 and one under key 0.
    picturesByStage[profile.highest_stage - 1].push_back(profile.picture);
  }
  // Cleared only once there is something to draw, so the early returns above leave the earlier
  // pictures in place.
  mapMenuSocial->ResetImages();
  for (const auto& [stage, pictures] : picturesByStage) mapMenuSocial->ShowImages(stage, pictures);
}
