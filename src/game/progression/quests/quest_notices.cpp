/*
 * Plays the two timed displays of the quest system: the banner for a reached target and the popup
 * for a claimed reward. Each has an entry method that restarts it from a known state and a routine
 * that shows it, waits and switches its object off again. A second call cuts the first one short
 * instead of queueing behind it.
 */
#include "game/progression/quests/quest_notices.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

void FadeTo(Ref<SceneObject> object, float opacity) { Tween::Opacity(object, opacity, kFadeSeconds).InRealTime(); }

void PlayRewardAnimation(Animator& panel, const std::string& state) {
  // Play calls this for both panels, though it may have just switched one of them off.
  if (panel.IsRunning()) panel.Restart(state);
}

}  // namespace

void QuestNotificationAnimationController::Describe(Fields& fields) {
  fields.Required("imageRoundCircle", imageRoundCircle);
  fields.Required("animatorIcon", animatorIcon);
  fields.Required("animatorLighting", animatorLighting);
  fields.Required("textDescriptionGroup", textDescriptionGroup);
  fields.Required("textDescription", textDescription);
  fields.Optional("sound", sound);
}

void QuestNotificationAnimationController::StartAnimation(const std::string& title) {
  // Ends the running notice, and puts the animators back to their hidden states.
  Object().SetActive(false);
  Object().SetActive(true);
  for (const auto& faded : {imageRoundCircle, textDescriptionGroup}) {
    // A fade left over from the last notice would go on changing the opacity after it is set to 0
    // here.
    Tween::KillAll(faded);
    faded->tint.a = 0;
  }
  textDescription->text = title;
  StartRoutine(Play());
}

// The light comes first, and the sound, icon and text follow at 0.5 s. The icon and circle leave
// at 2.5 s, the light and text at 3 s, and the object is switched off at 3.5 s.
Routine QuestNotificationAnimationController::Play() {
  animatorLighting->Restart("enable");
  co_await RealSeconds(kFadeSeconds);
  SoundManager::Instance()->PlaySound(sound);
  animatorIcon->Restart("show");
  FadeTo(textDescriptionGroup, 1);
  FadeTo(imageRoundCircle, 1);
  co_await RealSeconds(2);
  animatorIcon->Restart("hide");
  FadeTo(imageRoundCircle, 0);
  co_await RealSeconds(kFadeSeconds);
  animatorLighting->Restart("disable");
  FadeTo(textDescriptionGroup, 0);
  co_await RealSeconds(kFadeSeconds);
  Object().SetActive(false);
}

void QuestRewardPopup::Describe(Fields& fields) {
  fields.Required("backGround", backGround);
  fields.Required("textGold", textGold);
  fields.Required("textRuby", textRuby);
  fields.Required("animatorGold", animatorGold);
  fields.Required("animatorRuby", animatorRuby);
  fields.Optional("sound", sound);
}

void QuestRewardPopup::ShowUp(int gold, int ruby) {
  if (gold <= 0 && ruby <= 0) return;
  // The object is made active before the routine starts, and an earlier routine is stopped so that
  // it cannot switch the object off in the middle of this showing.
  Object().SetActive(true);
  StopAllRoutines();
  StartRoutine(Play(gold, ruby));
}

Routine QuestRewardPopup::Play(int gold, int ruby) {
  Tween::KillAll(backGround);
  backGround->color.a = 0;
  // Fades to the opacity that OnCreate stored, because the current one may be left over from an
  // earlier fade.
  Tween::Fade(backGround, backGroundOriginAlpha, kFadeSeconds);
  SoundManager::Instance()->PlaySound(sound);
  textGold->text = std::to_string(gold);
  textRuby->text = std::to_string(ruby);
  // With 50 gold and 0 rubies only the gold panel appears. This precedes the animations, so that a
  // panel is active before its "Show" is asked for.
  SetActiveGoldRewardUI(gold > 0);
  SetActiveRubyRewardUI(ruby > 0);
  for (const auto& panel : {animatorGold, animatorRuby}) PlayRewardAnimation(*panel, "Show");
  co_await Seconds(1.5f);

  for (const auto& panel : {animatorGold, animatorRuby}) PlayRewardAnimation(*panel, "Hide");
  // The fade takes as long as the wait after it, so the object goes off just as the background is
  // gone, 2.5 s after the start.
  Tween::Fade(backGround, 0, 1);
  co_await Seconds(1);
  Object().SetActive(false);
}
