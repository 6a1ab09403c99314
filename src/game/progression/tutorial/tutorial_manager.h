#pragma once

#include "game/core/singleton.h"
#include "game/progression/tutorial/base_tut.h"

class Button;
class MenuScreen;

// Shows the steps of one scene, which lie below it. A level asks for single hints by type. In the menus it follows its
// chains: the current step shows whenever its screen is in front, and the save remembers which chain is next.
class TutorialManager : public InstanceManager<TutorialManager> {
 public:
  void Describe(Fields& fields) override;

  // Does nothing, and never calls back, when the hint is missing, already showing, or learned and not forced, or when
  // the button that it points at cannot be pressed.
  void TutByType(TUT_TYPE type, Delegate<> onCompletedTut = {}, bool forceShow = false);
  // The same, pointing at a button of the caller's choice.
  void TutButton(TUT_TYPE type, Ref<Button> button, Delegate<> onCompletedTut = {});
  // By its place below the manager.
  void TutAtPos(int pos);
  bool IsTutLearnedOrNotExist(TUT_TYPE type) const;
  // A level that waits for a hint goes on as soon as this is false.
  bool IsTutShowing(TUT_TYPE type) const;
  // The current chain is past its first step, and not past its last.
  bool IsInMiddleTutChain() const;
  // Hides the one that was shown last.
  void CloseTut();
  void KillAllTuts();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  Ref<BaseTut> TutOfType(TUT_TYPE type) const;
  void ShowTut(Ref<BaseTut> tut, Ref<Button> button, Delegate<> onCompletedTut);

  // Both are empty after the last chain.
  Ref<TutChain> CurrentTutChain() const;
  Ref<BaseTut> CurrentChainStep() const;
  Routine ContinueChainOn(Ref<MenuScreen> screen);
  void ShowTutChain(Ref<BaseTut> step);
  void AdvanceChain();
  void CancelByBackKey();

  bool IsUseEscapeCancelTut = true;
  std::vector<Ref<TutChain>> tutChains;
  std::vector<Ref<BaseTut>> tuts;
  Ref<BaseTut> activeTut;
};
