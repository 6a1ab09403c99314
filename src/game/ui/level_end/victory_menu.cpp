/*
 * Runs the won-level screen. Once Init has started the shared counters, two routines play side by
 * side in real time, one for combo and health and one for the stars. The menu button goes on to
 * the next level, or to the main menu when the intro was played.
 */
#include "game/ui/level_end/victory_menu.h"

#include "engine/animation/animator.h"
#include "game/core/scenes/scene_loader.h"
#include "game/level/intro/intro_controller.h"
#include "game/services/one_tracker.h"
#include "game/ui/widgets/star_anim_controller.h"

void VictoryMenu::Describe(Fields& fields) {
  LevelEndMenu::Describe(fields);
  fields.Required("txtCombo", txtCombo);
  fields.Required("txtBlood", txtBlood);
  fields.Required("comboAnimator", comboAnimator);
  fields.Required("bloodAnimator", bloodAnimator);
  fields.Required("stars", stars);
  fields.Optional("intervalDelayStarEffect", intervalDelayStarEffect);
}

void VictoryMenu::Show(int score, int combo, int health, int gold, int ruby, int starsCount, bool isComboStar,
                       bool isHealthStar, bool isDoubledReward) {
  const Ref<VictoryMenu> menu = Open();
  menu->Init(score, gold, ruby, isDoubledReward);
  menu->StartRoutine(menu->ShowComboAndHealth(combo, isComboStar, health, isHealthStar));
  menu->StartRoutine(menu->ShowStars(starsCount));
}

Routine VictoryMenu::ShowStars(int starsCount) {
  for (const auto& star : stars) star->Object().SetActive(true);
  // Asking for more stars than the list holds would read past its end, so then none plays and no
  // bonus is added.
  if (std::ssize(stars) < starsCount) co_return;
  co_await RealSeconds(intervalDelayStarEffect);
  for (int i = 0; i < starsCount; ++i) {
    stars[i]->Play();
    co_await RealSeconds(0.3f);
    // Three stars add 15000 points and 600 gold to the counters. reward.gold is not touched, so
    // the video's extra share does not include them.
    txtScore->AddValue(kScorePerStar);
    txtGold->AddValue(kGoldPerStar);
    co_await RealSeconds(intervalDelayStarEffect);
  }
}

Routine VictoryMenu::ShowComboAndHealth(int combo, bool isComboStar, int health, bool isHealthStar) {
  co_await RealSeconds(2);
  txtCombo->AddValue(combo);
  if (isComboStar) {
    co_await RealSeconds(0.5f);
    comboAnimator->Play("get_star");
    // Gives the combo's star time to play; without that star the health count follows at once.
    co_await RealSeconds(1.3f);
  }
  txtBlood->AddValue(health);
  if (isHealthStar) {
    co_await RealSeconds(0.5f);
    bloodAnimator->Play("get_star");
  }
}

void VictoryMenu::Reset() {
  for (const auto& star : stars) star->Reset();
}

void VictoryMenu::OnVideoClick() {
  // Here the offer delay starts at the click, whether or not the video is then completed, so
  // OnVideoPaid has no stamp to write.
  DoubleReward::StampOffer();
  RequestVideo(FireBaseEvent::EVENT_WIN_CLICK_X2);
}

void VictoryMenu::OnMenuClick() {
  if (!IntroController::IsInScene()) return LeaveForStageMenu(true, FireBaseEvent::EVENT_NEXT_LEVEL);
  // This exit does not pass through Leave, so it needs the guard itself. It also counts no
  // finished level and asks for no ad.
  if (!BeginLeaving()) return;
  SceneLoader::LoadScene("MainMenu");
  OneTracker::Instance()->TriggerEvent(FireBaseEvent::EVENT_INTRO_END);
}
