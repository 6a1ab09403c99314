#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/sound/sound_manager.h"

// The banner that announces a completed quest over any screen. Its object is active only while it shows. It runs in
// real time, since quests are often completed just as a level stops the clock.
class QuestNotificationAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;
  // Replaces the notice that is showing.
  void StartAnimation(const std::string& title);

 private:
  Routine Play();

  Ref<SceneObject> imageRoundCircle;
  // Has "show" and "hide".
  Ref<Animator> animatorIcon;
  // Has "enable" and "disable".
  Ref<Animator> animatorLighting;
  Ref<SceneObject> textDescriptionGroup;
  Ref<Text> textDescription;
  AudioClipExtend sound;
};

// Shows what a claim has paid, and goes away by itself. Each currency's panel has the states "Show" and "Hide".
class QuestRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  // Shows nothing for a claim that paid nothing.
  void ShowUp(int gold, int ruby);
  void SetActiveGoldRewardUI(bool active) { animatorGold->Object().SetActive(active); }
  void SetActiveRubyRewardUI(bool active) { animatorRuby->Object().SetActive(active); }

 private:
  void OnCreate() override { backGroundOriginAlpha = backGround->color.a; }
  Routine Play(int gold, int ruby);

  Ref<Image> backGround;
  Ref<Text> textGold;
  Ref<Text> textRuby;
  Ref<Animator> animatorGold;
  Ref<Animator> animatorRuby;
  AudioClipExtend sound;
  float backGroundOriginAlpha = 1;
};
