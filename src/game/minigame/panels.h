#pragma once

#include "engine/prelude.h"

class Button;
class Text;

namespace minigame {

// A part of the mini-game's screen that is shown by activating it, and that tells the round when it comes and goes.
class Panel : public Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  Delegate<> OnBecameVisible;
  // Not when it goes with its scene.
  Delegate<> OnBecameInvisible;

 protected:
  void OnEnable() override { OnBecameVisible(); }
  void OnDisable() override;
};

// Explains the mode that is about to be played.
class IntroPanel : public Panel {
 public:
  void Describe(Fields& fields) override;
  void HandleBtnOK() { Hide(); }

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Button> btnGoGetGold, btnGoGetRewards;
  Ref<SceneObject> getGoldIntroPanel, getRewardsIntroPanel;
};

// The round's result.
class WinLoseDialog : public Panel {
 public:
  void Describe(Fields& fields) override;
  void SetCoinText(int gold);
  void SetZombieCountText(int hits);
  void OnClickedBtnDone() { Hide(); }

 private:
  void OnCreate() override;

  Ref<Text> zombieCountText, coinText;
  Ref<Button> btnDone;
};

// Offers to go on, or to go home without the round's gold.
class PausePanel : public Panel {
 public:
  void Describe(Fields& fields) override;
  void OnClickedBtnResume();
  void OnClickedBtnHome();

 private:
  void OnCreate() override;

  Ref<Button> btnResume, btnHome;
};

}  // namespace minigame
