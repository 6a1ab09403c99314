#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/flow/game_play_manager.h"
#include "game/level/intro/dialog_controller.h"
#include "game/player/player_controller.h"
#include "playtest/driver.h"

namespace {

// The first run's level, from a fresh save.
class Intro : public testing::Test {
 protected:
  Intro() {
    driver.Launch();
    EXPECT_TRUE(driver.WaitUntil([] { return Scenes::ActiveName() == "Tutorial"; }, 15));
  }

  static bool IsMusicPlaying() {
    const auto music = SoundManager::Instance()->Object().Find("Music")->GetComponent<AudioSource>();
    return music->IsPlaying() && music->clip.Name() == "music/level";
  }
  static bool IsBubbleUp() {
    const auto bubble = FindFirst<DialogScript>(Inactive::Include);
    return bubble && bubble->Object().IsActive();
  }
  // A bubble still typing takes a second tap.
  void CloseBubble() {
    for (int tap = 0; tap < 2 && IsBubbleUp(); ++tap)
      driver.Tap(playtest::Target::Path("DialogController.dialog.button"));
    ASSERT_FALSE(IsBubbleUp());
  }
  // While a bubble is up the fight stands still and the music is paused; once it is read both go on.
  void ExpectPausedUntilClosed() {
    driver.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsMusicPlaying());
    CloseBubble();
  }

  playtest::Driver driver;
};

TEST_F(Intro, ItsBubblesPauseTheFightAndTheMusicUntilTheyAreRead) {
  ASSERT_TRUE(driver.WaitUntil(IsBubbleUp, 5));
  const auto level = FindFirst<GamePlayManager>();
  const auto hero = FindFirst<PlayerController>();
  ExpectPausedUntilClosed();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsMusicPlaying());

  // The call for support comes when the hero is badly hurt; the fight goes on once its hint is done with.
  ASSERT_TRUE(driver.WaitUntil([&] { return level->IsPlaying(); }, 5));
  hero->Hurt(hero->maxHealth * 0.8f);
  ASSERT_TRUE(driver.WaitUntil(IsBubbleUp, 2));
  ExpectPausedUntilClosed();
  EXPECT_EQ(Time::Scale(), 0);
  driver.Tap(playtest::Target::Path("TutorialManager.activeTut.fakeButton"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsMusicPlaying());
}

}  // namespace
