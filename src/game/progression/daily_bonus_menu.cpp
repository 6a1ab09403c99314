/*
 * Runs the daily bonus dialog, from opening to closing. Show opens it, records the referrer and
 * calls Init, which fills in the reward amounts, picks one side panel and starts Poll. From then
 * on Poll repaints the claim button, the countdown, the schedule and the invite texts from the
 * clock and the save, so handlers only act and the display catches up. Leaving goes through
 * OnBackPressed, which stops the poll, plays the hide clip in Exit and ends in Hide, where
 * EventDailyBonusDone is raised.
 */
#include "game/progression/daily_bonus_menu.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/helpers/clocks.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/remote/remote_settings_config.h"
#include "game/minigame/entry_gate.h"
#include "game/progression/cinema.h"
#include "game/progression/first_time_offer.h"
#include "game/progression/in_app_purchase_manager.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_support.h"
#include "game/services/social/google_play_game.h"
#include "game/services/social/social_manager.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/menus/bank_menu.h"
#include "game/ui/widgets/top_bar_menu.h"

namespace {

using InAppPurchaseManager::HasTakenFirstTimePack;

constexpr char kOpeningsKey[] = "show_daily_bonus";
// Well under a second, so the countdown, which shows whole seconds, does not visibly lag or skip.
constexpr float kPollSeconds = 0.3f;
// Just under 16:9, which is about 1.7778, so a screen of exactly that shape keeps the table's own
// widths, while 4:3, at 1.333, takes the narrow ones.
constexpr float kNarrowAspect = 1.777f;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Counts down to the next multiple of a day on the time stamp's own clock. A stamp 82,800 seconds
// into its day leaves 3,600, shown as "01:00:00". The result runs from 1 to 86,400, so the exact
// start of a day reads "24:00:00" and not zero.
std::string TimeUntilMidnight() {
  const int seconds = kSecondsPerDay - KTUtilities::GetCurrentTimeStamp() % kSecondsPerDay;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int TimeSinceLastInviteFB() {
  return TimeUtilities::GetTotalSeconds2017() - TruncateToInt(PlayerPrefsManager::GetFloat("last_time_invite_fb"));
}

bool CanInviteFB() { return TimeSinceLastInviteFB() >= RemoteSettingsConfig::Values().InviteFBDelay; }

void ShowNotice(const std::string& message) { DialogBuilder().SetTitle("NOTICE").SetMessage(message).Show(); }

void ButtonPlayMiniGame() { minigame::EntryGate().Enter(); }

void ButtonFacebookHandler() { ShowNotice("There is no social network\nto connect to on this device."); }

void ButtonLeaderboardHandler() {
  // Both a missing games object and a player who is not signed in fall through to the notice.
  const auto games = FindFirst<GooglePlayGame>();
  if (games && Phone().leaderboard.IsSignedIn()) return games->ShowLeaderboard();
  ShowNotice("There is no games service\nto rank you on this device.");
}

}  // namespace

void DailyBonusMenu::Show(const std::string& referrer) {
  const Ref<DailyBonusMenu> dialog = Open();
  dialog->referrer = referrer;
  dialog->Init();
}

void DailyBonusMenu::Hide() {
  EventManager::Instance().TriggerEvent(EventDailyBonusDone{});
  Close();
}

// The table, items and cells may be left out: OnStart tests the table before using it, and both
// the schedule and the claim stop early on an empty item list.
void DailyBonusMenu::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("topBarMenu", topBarMenu);
  fields.Optional("tableLayoutGroup", tableLayoutGroup);
  fields.Optional("narrowColumnWidths", narrowColumnWidths);
  fields.Optional("items", items);
  fields.Optional("cells", cells);
  fields.Required("dailyBonusMessage", dailyBonusMessage);
  fields.Required("dailyBonusTime", dailyBonusTime);
  fields.Required("btnDailyBonusClaim", btnDailyBonusClaim);
  fields.Required("dailyBonusAnim", dailyBonusAnim);
  fields.Required("ftpPanel", ftpPanel);
  fields.Required("txtFTPGolds", txtFTPGolds);
  fields.Required("txtFTPRuby", txtFTPRuby);
  fields.Required("thumpZombiePanel", thumpZombiePanel);
  fields.Required("btnPlayThumpZombie", btnPlayThumpZombie);
  fields.Required("rewardedVideoPanel", rewardedVideoPanel);
  fields.Required("btnLeaderboard", btnLeaderboard);
  fields.Required("btnConnectFacebook", btnConnectFacebook);
  fields.Required("txtFBGift", txtFBGift);
  fields.Required("txtFBMessage", txtFBMessage);
  fields.State("referrer", referrer);
}

void DailyBonusMenu::OnStart() {
  if (tableLayoutGroup && Screen::Aspect() < kNarrowAspect) tableLayoutGroup->columnWidths = narrowColumnWidths;
  topBarMenu->BtnLeftAction = {this, &DailyBonusMenu::OnBackPressed};
  topBarMenu->BtnRubyAction = [] { BankMenu::Show("daily_bonus_topbar_ruby"); };
  topBarMenu->BtnGoldAction = [] { BankMenu::Show("daily_bonus_topbar_gold"); };
  btnDailyBonusClaim->onClick.Add(this, &DailyBonusMenu::ButtonDailyBonusClaimHandler);
  btnPlayThumpZombie->onClick.Add(&ButtonPlayMiniGame);
  btnConnectFacebook->onClick.Add(&ButtonFacebookHandler);
  btnLeaderboard->onClick.Add(&ButtonLeaderboardHandler);
  // Replaces the video panel with the mini-game if the pack is taken, or else with the offer.
  // Without the pack, Poll leaves the side panels alone, so the offer then stays.
  rewardedVideoPanel->SetOnViewCinema(
      {this, [this] { ShowSidePanel(HasTakenFirstTimePack() ? thumpZombiePanel : ftpPanel); }});
}

void DailyBonusMenu::Init() {
  // Ends any poll or exit still running on this dialog. A second Poll would repeat the work, and
  // an old Exit would close the dialog just shown.
  StopAllRoutines();
  StartRoutine(PlayShowClip());

  const RemoteValues& remote = RemoteSettingsConfig::Values();
  txtFTPGolds->text = ShortenedAmount(remote.FirstTimePurchaseGolds);
  txtFTPRuby->text = std::to_string(remote.FirstTimePurchaseRuby);
  // The login gift is only the starting text; CheckInviteFB writes the invite gift over it once
  // the player is logged in.
  txtFBGift->text = std::to_string(remote.LoginFBRuby);
  btnPlayThumpZombie->interactable = minigame::EntryGate().CanPlay();

  // The offer takes every other opening until the poll finds it taken.
  const int openings = PlayerPrefsManager::GetInt(kOpeningsKey);
  // The count before this opening decides the panel: a stored 0 shows the offer and saves 1, and
  // the next opening reads 1 and shows the video or the mini-game.
  PlayerPrefsManager::SetInt(kOpeningsKey, TruncateToInt(openings + 1.0));
  ShowSidePanel(openings % 2 == 0 ? ftpPanel : VideoOrMiniGamePanel());
  StartRoutine(Poll());
}

// Has no end of its own and runs until StopAllRoutines is called. Each pass works before it waits,
// so the first one fills the texts without a delay of kPollSeconds.
Routine DailyBonusMenu::Poll() {
  for (;;) {
    if (HasTakenFirstTimePack()) ShowSidePanel(VideoOrMiniGamePanel());
    CheckInviteFB();
    CheckClaimBonus();
    co_await RealSeconds(kPollSeconds);
  }
}

// Expects one of the three panels below; anything else would switch all three off. The video panel
// is held as a component, so its object is what gets compared.
void DailyBonusMenu::ShowSidePanel(Ref<SceneObject> panel) {
  for (const Ref<SceneObject>& each : {ftpPanel, thumpZombiePanel, Ref<SceneObject>(rewardedVideoPanel->Object())}) {
    each->SetActive(each == panel);
  }
}

Ref<SceneObject> DailyBonusMenu::VideoOrMiniGamePanel() const {
  // No video is offered that the release switch would refuse.
  const bool isVideoOnOffer = Cinema::CanShow() && !AdManager::IsDisableAds(/*isReward=*/true);
  return isVideoOnOffer ? Ref<SceneObject>(rewardedVideoPanel->Object()) : thumpZombiePanel;
}

void DailyBonusMenu::CheckClaimBonus() {
  const bool canClaim = DailyBonus::CanClaim();
  btnDailyBonusClaim->interactable = canClaim;
  dailyBonusMessage->text = canClaim ? "Claim your reward" : "Next Daily Bonus in";
  dailyBonusTime->text = canClaim ? "0h 0m 0s" : TimeUntilMidnight();
  ShowSchedule();
}

// Ticks the days already claimed in the current round. With 7 items, a count of 9 leaves 2, so
// days 1 and 2 are ticked. A count of 7 leaves 0: all 7 stay ticked while no claim is possible,
// and none once the next can be made.
void DailyBonusMenu::ShowSchedule() {
  // The remainder below would divide by zero on an empty list.
  if (items.empty()) return;
  std::size_t claimed = DailyBonus::ClaimCount() % items.size();
  // A finished round stays ticked until the next one can begin.
  if (claimed == 0 && !DailyBonus::CanClaim()) claimed = items.size();
  // Stops at the shorter list, so spare cells are left as they were and spare items are not drawn.
  for (std::size_t day = 0; day < std::min(cells.size(), items.size()); ++day) {
    cells[day]->SetTitle(fmt::format("DAY {}", day + 1));
    cells[day]->SetBonus(items[day]);
    cells[day]->Checked(day < claimed);
  }
}

void DailyBonusMenu::ButtonDailyBonusClaimHandler() {
  // The button is only as fresh as the last poll, so the right to claim is tested again here.
  if (items.empty() || !DailyBonus::CanClaim()) return;
  // Picked once, before the claim, so that the animation and the credit use the same entry. With 7
  // items and a count of 9 it is index 2, the cell titled "DAY 3".
  const DailyBonus& bonus = items[DailyBonus::ClaimCount() % items.size()];
  dailyBonusAnim->ShowReward(bonus);
  DailyBonus::ClaimDailyBonus(bonus.reward);
  // Repaints the button and the schedule now instead of at the next poll.
  CheckClaimBonus();
}

void DailyBonusMenu::CheckInviteFB() {
  const auto social = FindFirst<SocialManager>();
  // Until there is a login, the button and its texts keep what Init and the scene gave them.
  if (!social || !social->IsFBLoggedIn()) return;
  const RemoteValues& remote = RemoteSettingsConfig::Values();
  // Above zero only while CanInviteFB refuses, which is the only case that shows it.
  const int wait = remote.InviteFBDelay - TimeSinceLastInviteFB();
  btnConnectFacebook->Object().GetComponentInChildren<Text>()->text = "INVITE\nFRIENDS";
  btnConnectFacebook->interactable = CanInviteFB();
  txtFBGift->text = std::to_string(remote.InviteFBRuby);
  txtFBMessage->text = CanInviteFB() ? "Invite friends for free gems"
                                     : fmt::format("Next time:\n{:02}:{:02}", wait / 60 % 60, wait % 60);
}

// Serves both the back action and the top bar's left button. A press during the hide clip is
// ignored, so the clip is not restarted.
void DailyBonusMenu::OnBackPressed() {
  if (exiting.IsRunning()) return;
  // Must come before Exit starts, or it would stop Exit as well. It also keeps Poll from changing
  // panels while the dialog hides.
  StopAllRoutines();
  dailyBonusAnim->StopAllAnimations();
  exiting = StartRoutine(Exit());
}

Routine DailyBonusMenu::Exit() {
  co_await PlayHideClip();
  Hide();
}
