/*
 * Exercises the stack of menus and dialogs, using tiny menus made for the purpose beside the
 * game's real ones. The fixture builds a MenuManager from inline text, and the tests then open and
 * close screens through their static methods or builders, or with a queued back key. Callbacks and
 * event listeners append to one list of strings, so a single comparison checks what was reported,
 * in which order and how often. Several tests stop the game's time, because these screens must
 * work while a level is paused.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/ui/framework/base_menu.h"
#include "game/ui/framework/dialog_menu.h"
#include "game/ui/framework/menu_manager.h"
#include "game/ui/framework/upgrade_dialog.h"
#include "game/ui/framework/warning_menu.h"
#include "game/ui/menus/bank_menu.h"
#include "game/ui/menus/credits_menu.h"
#include "game/ui/menus/rate_menu.h"
#include "support/app_test.h"

using testing::ElementsAre;

// These menus add nothing to SimpleMenu, so differences between them come from the fields set in
// the fixture's text. Their type names matter: that text uses them as component names, and the
// manager's messages repeat them.
class Hall : public SimpleMenu<Hall> {};
class Cellar : public SimpleMenu<Cellar> {};
class Porch : public SimpleMenu<Porch> {};
class Attic : public SimpleMenu<Attic> {};

namespace {

class MenuFramework : public AppTest {
 protected:
  // The types are registered before the text that names them is read. Cellar survives its closing,
  // Porch leaves the menus under it visible, and Attic is registered but left out of the manager's
  // lists, so that asking for it fails.
  MenuFramework() {
    RegisterComponents<Hall, Cellar, Porch, Attic>();
    Spawn("extends: core/managers");
    Spawn(R"(
      MenuManager:
        mainMenu: {Canvas: {sortingOrder: 40}, Hall: {}}
        menuPrefabs:
          - {Canvas: {}, Cellar: {DestroyWhenClosed: false}}
          - {Canvas: {}, Porch: {DisableMenusUnderneath: false}}
          - menus/bank
          - menus/credits
        dialogPrefabs: [menus/dialog, menus/upgrade_dialog, menus/warning, menus/rate, progression/purchase_dialog])");
    Step();
  }

  // Press and release go into the same frame, so the key is not left held for the next press.
  void PressBack() {
    Input::QueueKey(Key::Back, true);
    Input::QueueKey(Key::Back, false);
    Step();
  }
  // The text is copied into the delegate, which is called long after the argument has gone.
  Delegate<> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // A menu that does not exist and one that exists but is switched off both count as not shown.
  template <class T>
  static bool IsShown() {
    return T::Instance() && T::Instance()->Object().IsActive();
  }
  template <class T>
  static int Order() {
    return T::Instance()->template GetComponent<Canvas>()->sortingOrder;
  }

  std::vector<std::string> calls;
};

TEST_F(MenuFramework, AFullMenuHidesThoseUnderItUntilItCloses) {
  Porch::Show();
  EXPECT_TRUE(IsShown<Hall>());
  const auto cellar = Cellar::Open();
  EXPECT_FALSE(IsShown<Hall>() || IsShown<Porch>());
  // The manager numbers the canvases from the bottom of the stack, replacing the 40 that Hall was
  // given.
  EXPECT_THAT((std::array{Order<Hall>(), Order<Porch>(), Order<Cellar>()}), ElementsAre(1, 2, 3));

  // Porch lies under Cellar, so hiding it is refused with a log message and the stack stays as it
  // was.
  Porch::Hide();
  EXPECT_TRUE(Logged("Porch cannot be closed because it is not on top of stack"));
  PressBack();
  EXPECT_TRUE(IsShown<Hall>() && IsShown<Porch>());
  EXPECT_FALSE(IsShown<Cellar>());
  // Cellar was kept when it closed, so opening it again returns the same object.
  EXPECT_EQ(Cellar::Open(), cellar);
}

TEST_F(MenuFramework, TheBackKeyUncoversScreensInOrderAndEachAnnouncesItself) {
  DialogBuilder().Show();
  UpgradeDialogBuilder().Show();
  Cellar::Show();
  EXPECT_THAT((std::array{Order<DialogMenu>(), Order<UpgradeDialog>(), Order<Cellar>()}), ElementsAre(2, 3, 4));

  // The listeners are added after the screens have opened, so the list holds just the
  // announcements of screens that are uncovered.
  EventManager::Instance().AddListener<Event_MenuOpened>(
      [&](auto& event) { calls.push_back(event.menu->Type().name); });
  EventManager::Instance().AddListener<Event_DialogOpened>(
      [&](auto& event) { calls.push_back(event.dialog->Type().name); });
  // The first press closes Cellar, but Hall stays hidden behind the dialogs. Two more presses
  // bring it back.
  PressBack();
  EXPECT_FALSE(IsShown<Hall>());
  PressBack();
  PressBack();
  EXPECT_THAT(calls, ElementsAre("UpgradeDialog", "DialogMenu", "Hall"));
  EXPECT_TRUE(IsShown<Hall>());
}

TEST_F(MenuFramework, AModalScreenShadesTheModalScreensBehindItAsDeeplyAsWhatLiesBehindThem) {
  // Whatever the opacity that its entrance has reached.
  const auto shade = [](const auto& screen) { return screen->Object().tint.WithAlpha(1); };
  DialogBuilder().Show();
  UpgradeDialogBuilder().Show();
  // A banner has no dimmer, so it shades nothing.
  WarningMenu::Show("WAVE", WarningType::Normal);
  // A shaded screen has its tint darkened, so a channel below one half means shade and white means
  // none. The upgrade dialog stays white although the banner came after it.
  EXPECT_LT(shade(DialogMenu::Instance()).r, 0.5f);
  EXPECT_EQ(shade(UpgradeDialog::Instance()), Color::White());

  BankMenu::Show("test");
  EXPECT_LT(shade(UpgradeDialog::Instance()).g, 0.5f);
  EXPECT_EQ(shade(BankMenu::Instance()), Color::White());
  // With both screens above it gone, the first dialog must return to its full colour.
  BankMenu::Hide();
  UpgradeDialog::Hide();
  EXPECT_EQ(shade(DialogMenu::Instance()), Color::White());
}

TEST_F(MenuFramework, AScreenThatTheSceneDoesNotListIsRefused) {
  // The matcher calls the function itself and compares the whole message. The failed call must
  // leave the current screen in place.
  EXPECT_THAT(&Attic::Show, testing::ThrowsMessage<std::runtime_error>("Prefab not found for type Attic"));
  EXPECT_TRUE(IsShown<Hall>());
}

TEST_F(MenuFramework, AnAnswerMayAskTheNextQuestion) {
  const auto askAgain = [&] { DialogBuilder().SetMessage("Sure?").SetOnPositiveButtonClick(Note("sure")).Show(); };
  // The new question opens from inside the click that closes the old one, in the same dialog. The
  // two frames afterwards would expose a closing that belonged to the first question but took the
  // second.
  DialogBuilder().SetOnPositiveButtonClick(askAgain).Show()->btnOK->Click();
  Step(2);
  ASSERT_TRUE(IsShown<DialogMenu>());
  EXPECT_EQ(DialogMenu::Instance()->txtMessage->text, "Sure?");
  DialogMenu::Instance()->btnOK->Click();
  EXPECT_THAT(calls, ElementsAre("sure"));
}

TEST_F(MenuFramework, OnlyTheLatestShowingIsAnsweredAndOnlyOnce) {
  DialogBuilder().SetOnPositiveButtonClick(Note("old")).Show();
  // The second showing replaces the first one's callback, so "old" is never noted. The second
  // click on the same button comes after the answer and adds nothing.
  const auto ok = DialogBuilder().SetOnPositiveButtonClick(Note("new")).Show()->btnOK;
  ok->Click();
  ok->Click();

  UpgradeDialogBuilder().SetOnPositiveButtonClick(Note("old gun")).Show();
  UpgradeDialogBuilder().SetOnPositiveButtonClick(Note("new gun")).Show()->btnOK->Click();
  EXPECT_THAT(calls, ElementsAre("new", "new gun"));
  // The upgrade dialog is still up right after its answer.
  EXPECT_TRUE(IsShown<UpgradeDialog>());
}

TEST_F(MenuFramework, TheBackKeyCancelsOnlyACancelableQuestion) {
  // One builder is shown twice. While it is not cancelable the back key neither closes it nor
  // calls anything; afterwards the key calls OnCancel and not the negative answer.
  DialogBuilder question{.cancelable = false, .OnNegativeButtonClick = Note("no"), .OnCancel = Note("cancel")};
  question.Show();
  PressBack();
  EXPECT_TRUE(IsShown<DialogMenu>());
  question.SetCancelable(true).Show();
  PressBack();
  EXPECT_FALSE(IsShown<DialogMenu>());
  EXPECT_THAT(calls, ElementsAre("cancel"));
}

TEST_F(MenuFramework, ANewWarningOutlivesTheHidingOfTheLast) {
  // Hiding must be harmless before there has been a warning.
  WarningMenu::Hide();
  WarningMenu::Show("ONE", WarningType::Normal);
  WarningMenu::Hide();
  // The first banner is still on its way out when the second is shown. After a further second the
  // old exit would have ended, so full opacity proves that it was called off.
  Wait(0.3f);
  WarningMenu::Show("TWO", WarningType::Dangerous);
  Wait(1);
  ASSERT_TRUE(IsShown<WarningMenu>());
  EXPECT_EQ(WarningMenu::Instance()->Object().tint.a, 1);
  WarningMenu::Hide();
  Wait(0.7f);
  EXPECT_FALSE(IsShown<WarningMenu>());
}

TEST_F(MenuFramework, TheBankReportsItsClosingOnceEvenWhilePaused) {
  preferences.SetInt("first_time_purchase", 1);
  // With the time scale at 0 the bank can close only if its animation ignores the pause.
  Time::SetScale(0);
  for (const bool alsoPressesBack : {false, true}) {
    calls.clear();
    const auto bank = BankMenu::Show("revive");
    bank->OnBankClosed = Note("closed");
    Wait(1);
    const auto leave = bank->Object().GetComponentInChildren<TopBarMenu>()->buttonLeft;
    // Two clicks, and in the second round the back key as well, ask for the same closing. The bank
    // must report it once.
    leave->Click();
    leave->Click();
    if (alsoPressesBack) PressBack();
    Wait(3);
    EXPECT_THAT(calls, ElementsAre("closed"));
    EXPECT_TRUE(IsShown<Hall>() && !IsShown<BankMenu>());
  }
}

TEST_F(MenuFramework, TheRateDialogWaitsForAChoiceAndReportsIt) {
  // Records the address instead of opening it.
  device.openAddress = [&](std::string_view address) { calls.emplace_back(address); };
  const auto report = [&](bool hasRated) { calls.push_back(hasRated ? "rated" : "later"); };
  RateMenu::Show(report);
  // The back key must leave the dialog up. The single "later" comes from Hide.
  PressBack();
  RateMenu::Instance()->Hide();
  RateMenu::Show(report);
  // The store's address is opened first and the rating is reported after it.
  RateMenu::Instance()->Rate();
  EXPECT_THAT(calls, ElementsAre("later", testing::StartsWith("market://details?id="), "rated"));
}

TEST_F(MenuFramework, TheCreditsOfferAWayOutOnceTheyHaveRolled) {
  Time::SetScale(0);
  CreditsMenu::Show(Note("done"));
  // The button is looked up anew at each call, because it appears during the test.
  const auto wayOut = [] { return CreditsMenu::Instance()->Object().GetComponentInChildren<Button>(); };
  PressBack();
  EXPECT_FALSE(wayOut());
  Wait(30);
  ASSERT_TRUE(wayOut());
  wayOut()->Click();
  EXPECT_THAT(calls, ElementsAre("done"));
  EXPECT_TRUE(IsShown<Hall>());
}

TEST_F(MenuFramework, APanelComesBackWhenItsNoticeIsDismissed) {
  const auto panel = Spawn<BaseMenu>("{BaseMenu: {}, CanvasGroup: {}}");
  const auto notice = Spawn<CanvasGroup>("CanvasGroup: {}");
  panel->ShowNotificationPanel(notice);
  EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->interactable);
  // The key is pressed without a release, and the press alone has to dismiss the notice and give
  // the panel its input back.
  Input::QueueKey(Key::Back, true);
  Step(2);
  EXPECT_TRUE(panel->GetComponent<CanvasGroup>()->interactable);
  EXPECT_EQ(notice->Alpha(), 0);
}

}  // namespace
