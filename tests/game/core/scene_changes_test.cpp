/*
 * Runs whole scenes through the app and checks how the curtain, the loading scene and the saved
 * preferences behave across a change of scene. The constructor swaps in tiny scene files, so a
 * test meets just a curtain and, in the menu, the few objects it needs. The helpers read the
 * curtain through LoadingController's instance, so they need a running scene that has one.
 * SecondsUntil both advances the game and measures it, so the checks after it start from the frame
 * in which the scene became active.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/content_files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/money_system.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/loading_controller.h"
#include "game/core/scenes/scene_loader.h"
#include "support/app_test.h"

namespace {

using namespace PlayerPrefsManager;

class SceneChanges : public AppTest {
 protected:
  SceneChanges() {
    Content::Substitute("templates/core/pool.yaml", "ObjectPool:");
    Content::Substitute("scenes/Tutorial.yaml", "children: {Curtain: {extends: core/curtain}}");
    Content::Substitute("scenes/MainMenu.yaml", R"(
      children:
        Managers: {extends: core/managers}
        Curtain: {extends: core/curtain}
        Starters: {MenuSceneManager: Shield, MainMenuIntentHandler: }
        Shield: {active: false})");
  }

  // Counts steps, not clock time, so the result also holds while the time scale is 0. It gives up
  // after 1000 frames, so a scene that never comes shows as a wrong duration instead of a hang.
  float SecondsUntil(const std::string& scene) {
    int frames = 0;
    for (; frames < 1000 && Scenes::ActiveName() != scene; ++frames) Step();
    return frames * Time::kStep;
  }
  static SceneObject& Curtain() { return LoadingController::Instance()->Object(); }
  static std::string Doors() { return Curtain().GetComponent<Animator>()->State(); }
  static std::string Tip() { return Curtain().FindNearest("Message")->GetComponent<Text>()->text; }
  static bool IsBlocked() { return static_cast<bool>(Ui::TopHitAt({20, 20})); }
};

TEST_F(SceneChanges, AFreshSaveGoesFromTheSplashThroughLoadingToTheTutorial) {
  std::vector<std::string> sounds;
  Audio::Started().Add([&](const Sound& sound) { sounds.push_back(sound.Name()); });
  app->Launch("Splash");
  Wait(5.9f);
  EXPECT_EQ(Doors(), "away");
  EXPECT_NEAR(SecondsUntil("Loading"), 1.3f, 0.05f);
  EXPECT_EQ(Doors(), "loading");
  EXPECT_THAT(Tip(), testing::StartsWith("Press and hold"));
  EXPECT_NEAR(SecondsUntil("Tutorial"), 2, 0.05f);
  Wait(1.9f);
  EXPECT_EQ(Doors(), "closed");
  EXPECT_TRUE(IsBlocked());
  Wait(1.2f);
  EXPECT_FALSE(Curtain().IsActive());
  // ElementsAre fixes the number as well as the order, so a door sound played twice on the way
  // would fail here.
  EXPECT_THAT(sounds, testing::ElementsAre("music/splash", "jingles/splash_shield", "ui/door_close", "ui/door_open"));
}

TEST_F(SceneChanges, AReturningPlayerGetsARegularTipTheMenuAndTheMiniGamesReward) {
  SetIsPassIntro(true);
  SetInt("REWARD_KEY", 2);
  SetInt("REWARD_VALUE", 30);
  app->Launch("Splash");
  SecondsUntil("Loading");
  EXPECT_THAT(Tip(), testing::Not(testing::AnyOf(testing::StartsWith("Press and hold"), "")));
  EXPECT_NEAR(SecondsUntil("MainMenu"), 2, 0.05f);
  Wait(2.2f);
  EXPECT_EQ(MoneySystem::Instance().GetCurrentRubys(), 30);
  // One check covers both keys: they add up to 32 before the reward is paid and to 0 once it is
  // claimed.
  EXPECT_EQ(GetInt("REWARD_KEY") + GetInt("REWARD_VALUE"), 0);
  EXPECT_EQ(GetInt("VISIT_GAME"), 1);
}

TEST_F(SceneChanges, ClosingCancelsThePendingOpeningAndOutlastsAPause) {
  app->Launch("Tutorial");
  // The first test still finds the doors closed 1.9 s after Tutorial begins, so at 1.5 s their
  // opening is still pending when the load is asked for.
  Wait(1.5f);
  SceneLoader::Load("MainMenu", "stage", "2");
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(Doors(), "close");
  EXPECT_TRUE(IsBlocked());
  EXPECT_NEAR(SecondsUntil("Loading"), 0.2f, 0.05f);
  // The extras belong to the scene that was asked for, so Loading, which comes in between, must
  // not see them.
  EXPECT_FALSE(SceneLoader::GetExtrasOfActiveScene());
  SecondsUntil("MainMenu");
  EXPECT_EQ(SceneLoader::GetExtrasOfActiveScene().value().GetString("stage"), "2");
}

TEST_F(SceneChanges, ACurtainWithoutTipsShowsNone) {
  SetIsPassIntro(true);
  Content::Substitute("scenes/Tutorial.yaml",
                      "children: {Curtain: {extends: core/curtain, LoadingController: {tipContents: []}}}");
  app->Launch("Tutorial");
  EXPECT_FALSE(Curtain().FindNearest("Message")->IsActive());
  EXPECT_FALSE(Curtain().FindNearest("Picture")->IsActive());
}

TEST_F(SceneChanges, NextLevelMovesTheSelectionUnlessAStageWasJustFinished) {
  using Place = std::pair<int, int>;
  // Each pair is a stage and a level. {2, 3} moves on to {2, 4}, {1, 16} wraps to {2, 1}, and {6,
  // 16} goes back to {6, 1} as no later stage follows. With {2, 0} completed, the selection {2,
  // 16} stays where it is.
  const struct {
    Place selected, completed, expected;
  } cases[]{{{2, 3}, {1, 3}, {2, 4}},
            {{2, 16}, {2, 0}, {2, 16}},
            {{1, 16}, {2, 5}, {2, 1}},
            {{6, 16}, {5, 4}, {6, 1}},
            {{0, 0}, {0, 0}, {0, 0}}};
  for (const auto& [selected, completed, expected] : cases) {
    SetSelectedStage(selected.first);
    SetSelectedLevel(selected.second);
    SetCompletedStage(completed.first);
    SetCompletedLevel(completed.second);
    Intent intent("MainMenu");
    intent.PutExtra("next_level", "true");
    // Launch bypasses SceneLoader::Load, so the extras have to be put in place by hand before it.
    SceneLoader::PutExtras(intent);
    app->Launch("MainMenu");
    EXPECT_EQ(Place(GetSelectedStage(), GetSelectedLevel()), expected);
  }
}

}  // namespace
