/*
 * Decides which tutorial step is on screen and when. An opened menu or dialog starts a routine
 * that shows the current chain step once its screen is in front and its button can be pressed.
 * When the step is learned, its callback advances the chain, and a finished chain moves the saved
 * chain index on. Single hints asked for by type go through the same ShowTut but leave the chains
 * alone. Each frame, a step whose screen is no longer in front is hidden without losing its place.
 */
#include "game/progression/tutorial/tutorial_manager.h"

#include "engine/input/input.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/player_prefs_manager.h"
#include "game/progression/tutorial/tut_steps.h"
#include "game/progression/tutorial/tut_targets.h"
#include "game/ui/framework/menu.h"
#include "game/ui/framework/menu_manager.h"

namespace {

// It buys the second gun, so it waits until the player can.
constexpr int kPurchaseChain = 1;

Ref<MenuScreen> FrontScreen() {
  const auto menus = MenuManager::Instance();
  return menus ? menus->FrontScreen() : nullptr;
}

bool BelongsToFrontScreen(const BaseTut& step) {
  const MENU_OF_TUTS screen = GetMenuByTutType(step.tutType);
  // An unknown or absent screen also maps to NONE, so without the first test a step that has no
  // screen would match it.
  return screen != MENU_OF_TUTS::NONE && screen == GetMenuByScreen(FrontScreen());
}

int CurrentTutChainIndex() { return PlayerPrefsManager::GetTutChainIndex(); }

void MoveToNextChain() { PlayerPrefsManager::SetTutChainIndex(CurrentTutChainIndex() + 1); }

}  // namespace

void TutorialManager::Describe(Fields& fields) {
  InstanceManager::Describe(fields);
  fields.Optional("tutChains", tutChains);
  fields.Optional("IsUseEscapeCancelTut", IsUseEscapeCancelTut);
  fields.State("activeTut", activeTut);
}

void TutorialManager::OnCreate() {
  InstanceManager::OnCreate();
  // Steps are found even while inactive, which is their normal state, and any that the scene left
  // active are then hidden.
  tuts = Object().GetComponentsInChildren<BaseTut>(Inactive::Include);
  KillAllTuts();
  EventManager& bus = EventManager::Instance();
  bus.AddListener<Event_MenuOpened>({this, [this](const auto& event) { StartRoutine(ContinueChainOn(event.menu)); }});
  bus.AddListener<Event_DialogOpened>(
      {this, [this](const auto& event) { StartRoutine(ContinueChainOn(event.dialog)); }});
}

// The scene's first menu may have opened before there was anyone to hear it.
void TutorialManager::OnStart() { StartRoutine(ContinueChainOn(FrontScreen())); }

void TutorialManager::Update() {
  if (IsUseEscapeCancelTut && Input::WasReleased(Key::Back)) CancelByBackKey();
  // A step makes way for whatever opens over its screen, and comes back when that has closed.
  const auto step = CurrentChainStep();
  if (step && step->IsShowing() && !BelongsToFrontScreen(*step)) step->HideTut();
}

// The back key gives up the whole chain, not just the step on screen, and the save records that.
// The chain step is handled apart because it carries a callback, and the loop below passes over
// such steps.
void TutorialManager::CancelByBackKey() {
  if (const auto step = CurrentChainStep(); step && step->IsShowing()) {
    step->HideTut();
    MoveToNextChain();
  }
  for (const auto& tut : tuts) {
    // A stopped level is waiting for a hint that has someone to tell.
    if (!tut->OnCompletedTut) tut->HideTut();
  }
}

Ref<BaseTut> TutorialManager::TutOfType(TUT_TYPE type) const {
  // If two steps have the same type, the first one found is used.
  const auto found = std::ranges::find_if(tuts, [type](const auto& tut) { return tut->tutType == type; });
  return found == tuts.end() ? nullptr : *found;
}

void TutorialManager::ShowTut(Ref<BaseTut> tut, Ref<Button> button, Delegate<> onCompletedTut) {
  if (tut->IsShowing()) return;
  if (const auto buttonTut = tut.As<ButtonTut>()) {
    // Refusing leaves the step hidden and its old callback in place. ContinueChainOn notices that
    // it is not showing and tries again.
    if (!button || !button->IsRunning() || !button->interactable) return;
    buttonTut->button = button;
  }
  activeTut = tut;
  tut->OnCompletedTut = std::move(onCompletedTut);
  // Activation comes last, since enabling a button step reads its button at once and does nothing
  // without one.
  tut->Object().SetActive(true);
}

void TutorialManager::TutByType(TUT_TYPE type, Delegate<> onCompletedTut, bool forceShow) {
  const auto tut = TutOfType(type);
  if (!tut || (!forceShow && tut->CompletedStatus() != 0)) return;
  ShowTut(tut, GetButtonByTutType(type), std::move(onCompletedTut));
}

void TutorialManager::TutButton(TUT_TYPE type, Ref<Button> button, Delegate<> onCompletedTut) {
  if (IsTutLearnedOrNotExist(type)) return;
  ShowTut(TutOfType(type), button ? button : GetButtonByTutType(type), std::move(onCompletedTut));
}

void TutorialManager::TutAtPos(int pos) {
  if (pos < 0 || pos >= std::ssize(tuts) || tuts[pos]->CompletedStatus() != 0) return;
  ShowTut(tuts[pos], GetButtonByTutType(tuts[pos]->tutType), {});
}

bool TutorialManager::IsTutLearnedOrNotExist(TUT_TYPE type) const {
  const auto tut = TutOfType(type);
  return !tut || tut->CompletedStatus() == 1;
}

bool TutorialManager::IsTutShowing(TUT_TYPE type) const {
  const auto tut = TutOfType(type);
  return tut && tut->IsShowing();
}

void TutorialManager::CloseTut() {
  if (activeTut) activeTut->HideTut();
}

void TutorialManager::KillAllTuts() {
  for (const auto& tut : tuts) tut->HideTut();
}

Ref<TutChain> TutorialManager::CurrentTutChain() const {
  if (tutChains.empty()) return {};
  const int index = CurrentTutChainIndex();
  // An index past the end means that all chains are done: with two chains, finishing the second
  // saves index 2, and nothing is current any more.
  return index >= 0 && index < std::ssize(tutChains) ? tutChains[index] : nullptr;
}

Ref<BaseTut> TutorialManager::CurrentChainStep() const {
  const auto chain = CurrentTutChain();
  return chain ? chain->GetCurrentTut() : nullptr;
}

bool TutorialManager::IsInMiddleTutChain() const {
  const auto chain = CurrentTutChain();
  // For a chain of three steps this holds at index 1 and 2, but not at 0 or at 3, where the chain
  // has been passed.
  return chain && chain->currentTutIndex > 0 && !chain->IsLastTut();
}

// Several of these routines may run at once, as a scene start and a menu event can both begin one.
// The loop ends as soon as the step shows, the chain moves on or another screen comes to the
// front.
Routine TutorialManager::ContinueChainOn(Ref<MenuScreen> screen) {
  co_await Seconds(0.1f);
  const auto step = CurrentChainStep();
  if (!step || !BelongsToFrontScreen(*step)) co_return;
  // Gold matters just for the first step of this chain. Later steps must go on even after the
  // purchase has spent it.
  const bool beginsPurchase = CurrentTutChainIndex() == kPurchaseChain && !IsInMiddleTutChain();
  // Its button may not answer yet, as while a stage's lock is being broken.
  while (screen && screen == FrontScreen() && step == CurrentChainStep() && !step->IsShowing()) {
    // Too little gold ends the attempt, and the next opening of a screen makes a new one.
    if (beginsPurchase && !IsEnoughMoneyToFirstUpgrade()) co_return;
    ShowTutChain(step);
    if (!step->IsShowing()) co_await NextFrame();
  }
}

void TutorialManager::ShowTutChain(Ref<BaseTut> step) {
  ShowTut(step, GetButtonByTutType(step->tutType), {this, &TutorialManager::AdvanceChain});
}

void TutorialManager::AdvanceChain() {
  const auto learned = CurrentChainStep();
  if (!learned) return;
  const auto chain = CurrentTutChain();
  // The step has already been dismissed when this runs, so the index can move on and the next step
  // can take the screen.
  ++chain->currentTutIndex;
  if (chain->IsLastTut()) return MoveToNextChain();
  // A step on another screen waits for that screen to open.
  const auto next = chain->GetCurrentTut();
  // A next step on the same screen is shown directly, since no menu event would come to start it.
  if (GetMenuByTutType(next->tutType) == GetMenuByTutType(learned->tutType)) ShowTutChain(next);
}
