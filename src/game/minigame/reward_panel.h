#pragma once

#include <vector>

#include "game/core/sound/sound_manager.h"
#include "game/minigame/panels.h"
#include "game/minigame/rewards.h"

namespace minigame {

namespace RandomUtilities {

// `num` numbers below `listLength`, none repeated until all have come up. The first is `defaultIndex`, unless that is
// -1. Empty for an empty list.
std::vector<int> GetIndexList(int num, int listLength, int defaultIndex);

}  // namespace RandomUtilities

// A box on the reward panel. Its Animator has "vibrate", "strain" for the wait once it is chosen, and "open".
class GiftBox : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Reward> Gift() const { return reward; }
  // Puts the gift inside, and begins to rattle after the delay.
  void Fill(Ref<Reward> gift, float intervalDelayVibrating);
  // For the chosen box, and for the others. Each keeps the player waiting first.
  void OpenGiftYes() { StartRoutine(OpenAsChosen()); }
  void OpenGiftNo() { StartRoutine(OpenAsMissed()); }
  // Takes it out of the choice.
  void Lock();
  // "Light" is the chosen box, and "normal" any other.
  void PlayNormalVibrateLoop() { Play("vibrate"); }
  void PlayLightVibrateLoop() { Play("strain"); }
  void PlayNormalOpenAnim();
  void PlayLightOpenAnim();

  Ref<Button> btnGift;

 private:
  Routine Vibrate(float delay);
  Routine OpenAsChosen();
  Routine OpenAsMissed();
  void Play(std::string_view state);

  Ref<SceneObject> rewardParent;
  // The glow of a closed box.
  Ref<SceneObject> lightBrightObj;
  AudioClipExtend openSound;
  Ref<Reward> reward;
  RoutineHandle vibrating;
};

// The prize of a won gift hunt: a row of boxes, of which the player opens one before going back to the main menu.
class RewardPanel : public Panel {
 public:
  void Describe(Fields& fields) override;

  // The gift is saved at once, so that it is kept even if the player quits before the box opens.
  void HandleBtnGift(Ref<GiftBox> chosen);
  void OnSelectedGiftDisappearingFinished(Reward& chosen);
  void Finish();
  // Gives a box that was not chosen a second to rattle.
  static Routine ShowOtherGift(Ref<GiftBox> box);

 private:
  void OnStart() override;

  // Unless listed, those below it.
  std::vector<Ref<GiftBox>> boxes;
  // A range of seconds.
  Vec2 intervalDelayVibrating{};
  // From the chosen gift's fading to the end.
  float intervalDelayPanelDisappear = 3;
};

// Logs the presses of its buttons.
class ReceiveRewardMenu : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  std::vector<Ref<Button>> buttons;
};

}  // namespace minigame
