/*
 * Plays the whack-a-zombie round through short driver scripts and checks its score, its ways out
 * and the reward passed on to the main menu. Begin shortens the round and taps through to the
 * playing state, a script hits targets or leaves, and PlayAgain returns from the main menu for
 * another round. A result travels by preferences: it is stored when the player leaves the result
 * dialog and taken up by the main menu. The last tests cover the gate that limits how often the
 * game can be entered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/minigame/entry_gate.h"
#include "game/minigame/hit_texts.h"
#include "game/minigame/holes.h"
#include "game/minigame/missions.h"
#include "game/minigame/reward_panel.h"
#include "playtest/script.h"

namespace minigame {
namespace {

// Launches straight into the mini game's scene, without passing through the main menu.
class MiniGame : public testing::Test {
 protected:
  MiniGame() { driver.Launch("MiniGame"); }

  void Run(const std::string& script) { playtest::RunScript(driver, script); }
  // Takes a scene that has just started to its first frame of play.
  void Begin(int seconds = 45, const std::string& button = "GET GOLD") {
    // Set on every mission, whichever mode is about to be played, and before the tap that starts
    // the round.
    for (const auto& mission : FindAll<Mission>()) mission->requiredTime = seconds;
    Run("tap \"" + button + "\"\nuntil field minigame.GameManager.state == playing_state");
  }
  // Waits for the main menu first, so that the previous round has finished its way out, and stops
  // where Begin can take over.
  void PlayAgain() {
    Run("until scene MainMenu");
    Scenes::Load("MiniGame");
    driver.Step(2);
  }
  static Point Score() { return ScoreManager::Instance()->currentPoint; }

  playtest::Driver driver;
};

TEST_F(MiniGame, AGoodRoundPaysAboutAsMuchAsAnEarlyLevelAndLeavesNothingBehind) {
  int zombiesReported = 0;
  EventManager::Instance().AddListener<OnMiniGamePelkinZombieDead>([&](const auto&) { ++zombiesReported; });
  Begin();
  // The hostage is hit but must not be counted among the 45. The pause lets the floating texts
  // finish, so that the checks below find none left over.
  Run("whack hostage 1\nwhack zombie 45\nwait 1.5");
  EXPECT_EQ(Score().enemyNumber, 45);
  EXPECT_EQ(zombiesReported, 45);
  EXPECT_NEAR(Score().goldNumber, 2000, 600);
  EXPECT_TRUE(FindAll<HUDText>().empty());
  EXPECT_TRUE(FindAll<BangTextEffect>().empty());
  Run("until screen minigame.WinLoseDialog");
  EXPECT_TRUE(FindAll<Enemy>().empty());
  // Read after the result has come up, so it is the final sum that has to match the stored reward.
  const int gold = Score().goldNumber;
  Run(fmt::format("tap \"DONE\"\nexpect pref REWARD_VALUE == {}", gold));
}

TEST_F(MiniGame, ATargetHitBeforeItRisesStaysDown) {
  Begin();
  ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(FindFirst<Enemy>()); }, 5));
  const auto target = FindFirst<Enemy>();
  // Hit in the very frame it is found, while it is still down.
  target->Hit();
  for (int frame = 0; frame < 75; ++frame) {
    driver.Step();
    ASSERT_FLOAT_EQ(target->Object().LocalPosition().y, target->motion.downY);
  }
  EXPECT_FALSE(target->Object().IsActive());
  // The target goes inactive but keeps its collider on, so it can be hit when it is used again.
  EXPECT_TRUE(target->GetComponent<Collider>()->IsEnabled());
}

TEST_F(MiniGame, FrozenTargetsCannotBeHit) {
  Begin();
  // A target worth an enemy is a zombie and not a hostage, and the height tells that it has come
  // up far enough to be hit.
  const auto isZombieUp = [](const Ref<Enemy>& target) {
    return target->Worth().enemyNumber > 0 && target->Object().LocalPosition().y > -0.8f;
  };
  ASSERT_TRUE(driver.WaitUntil([&] { return std::ranges::any_of(FindAll<Enemy>(), isZombieUp); }, 20));
  GameManager::Pause(true);
  Run("whack zombie 1");
  // Compared with a fresh Point, so neither the count nor the gold may have moved. The same whack
  // after the pause shows that the target was within reach.
  EXPECT_EQ(Score(), Point());
  GameManager::Pause(false);
  Run("whack zombie 1");
  EXPECT_EQ(Score().enemyNumber, 1);
}

TEST_F(MiniGame, AnEmptyListLeavesOutItsPart) {
  Begin();
  // A hole with nothing in it, sounds with no clips, and a text with no path to follow.
  const auto hole = Instantiate(Template::FromText("BoxCollider:\nSortingGroup:\nSpriteMask: minigame/hole_mask\n"
                                                   "minigame.HoleScript: {mask: ., sortingGroup: ., colliderMask: .}"))
                        ->GetComponent<HoleScript>();
  Instantiate(Template::FromText("AudioSource:\nminigame.SoundManager:"));
  const auto text = Instantiate(Template::FromText("Text: {text: \"+1\"}\nminigame.HUDText:"))->GetComponent<HUDText>();
  driver.Step();
  // Called by hand, as these objects stand outside the round. The hits that follow show that the
  // round goes on beside them.
  hole->OnGameReady();
  text->Execute();
  Run("whack zombie 1\nwhack hostage 1\nwait 3");
  EXPECT_EQ(Score().enemyNumber, 1);
  EXPECT_TRUE(!text || !text->Object().IsActive());
}

TEST_F(MiniGame, HomeForfeitsTheGoldEvenInTheLastSecond) {
  // A six-second round left at 5.5 is still undecided. The absent log line shows that no result
  // was worked out on the way, yet the time of the visit is recorded.
  Begin(6);
  Run(R"(whack zombie 1
         until field minigame.GameManager.playingTime > 5.5
         tap minigame.UIController.btnPause
         tap "HOME"
         until scene Loading
         expect not log "game mode is"
         expect pref REWARD_KEY == 0
         expect pref last_halloween_time > 0)");
}

TEST_F(MiniGame, QuittingAtTheResultHandsNothingBack) {
  Begin(1);
  // The reward is stored on DONE, so a restart while the dialog is up finds nothing to pay.
  Run("until screen minigame.WinLoseDialog\nrestart\nexpect pref REWARD_KEY == 0");
}

TEST_F(MiniGame, AnAdThatFailsOrIsMissingStillLeadsToTheMenuOnce) {
  for (const std::string mode : {"fail", "none", "skip"}) {
    SCOPED_TRACE(mode);
    Begin(1);
    const int loads = Scenes::LoadCount();
    Run("ads " + mode + "\ntap \"DONE\"\nuntil scene MainMenu\nwait 5");
    // One load for the loading scene and one for the main menu. The five seconds before this leave
    // time for a second, unwanted load to show up in the count.
    EXPECT_EQ(Scenes::LoadCount(), loads + 2);
    EXPECT_EQ(Time::Scale(), 1);
    // Puts ads back to normal before the next mode is tried.
    Run("ads watch");
    PlayAgain();
  }
}

TEST_F(MiniGame, TheFinishAdFollowsItsInterval) {
  struct Round {
    int interval;
    bool hasBoughtPack;
    bool showsAd;
  };
  // The order matters, because the rounds share one session: the same interval shows an ad the
  // first time and none the next. The last round has an interval of 1 but a bought pack, which
  // keeps the ad away.
  for (const Round round :
       {Round{0, false, true}, {0, false, false}, {2, false, true}, {2, false, false}, {1, true, false}}) {
    Begin(1);
    // Changed once the round is running, so the interval has to be read when it ends.
    RemoteSettingsConfig::Values().FinishMiniGameAdsInterval = round.interval;
    driver.Preferences().SetInt("first_time_purchase", round.hasBoughtPack);
    // Without an ad, the curtain takes over a second to close.
    Run("tap \"DONE\"\nwait 0.5");
    EXPECT_EQ(Scenes::ActiveName() == "Loading", round.showsAd) << round.interval;
    PlayAgain();
  }
}

TEST_F(MiniGame, AModeThatCannotBePlayedIsTheGoldHunt) {
  driver.Preferences().SetInt("MINI_GAME_MODE", 7);
  EXPECT_EQ(GameManager::GetGameMode(), GAME_MODE::NORMAL);
  GameManager::SetGameMode(GAME_MODE::REWARD);
  EXPECT_EQ(GameManager::GetGameMode(), GAME_MODE::REWARD);
  // A known mode also needs its mission: with the last one removed, the stored gift hunt falls
  // back to the gold hunt.
  MissionManager::Instance()->missions.pop_back();
  EXPECT_EQ(GameManager::GetGameMode(), GAME_MODE::NORMAL);
}

TEST_F(MiniGame, ALostGiftHuntPaysNothingAndOneWithNoGiftsSkipsTheBoxes) {
  GameManager::SetGameMode(GAME_MODE::REWARD);
  Begin(1, "GET GIFTS");
  // No target was hit, so the hunt is lost and a reward of 0 is stored.
  Run("until log \"game mode is: REWARD\"\ntap \"DONE\"\nexpect pref REWARD_VALUE == 0");
  PlayAgain();
  RewardManager::Instance()->giftPrefabs.clear();
  Begin(1, "GET GIFTS");
  // Points are added directly, so the round has a score without a hit. With no gifts to put in the
  // boxes, DONE must lead to the menu within six seconds.
  ScoreManager::Instance()->AddPoint({30, 0});
  Run("tap \"DONE\"\nuntil scene MainMenu within 6");
}

TEST_F(MiniGame, GiftsOtherThanGoldAndRubiesAreSavedButNeverPaid) {
  struct Gift {
    const char* component;
    REWARD_ID id;
    int value;
  };
  for (const Gift gift : {Gift{"minigame.HealthReward: {Health: 25}", REWARD_ID::HEATH, 25},
                          {"minigame.WeaponReward: {rocket: ui/icons/skull}", REWARD_ID::ROCKET, 7},
                          {"minigame.MoneyReward: {Golds: 100, Rubys: 2}", REWARD_ID::NONE, 7}}) {
    SCOPED_TRACE(gift.component);
    // A marker that shows which gifts write a value of their own: health replaces the 7 with 25,
    // while the other two leave it. A money gift with both gold and rubies is saved under no id at
    // all.
    RewardManager::SetRewardValue(7);
    RewardManager::Instance()->SetCurrentReward(
        Instantiate(Template::FromText(gift.component))->GetComponent<Reward>());
    EXPECT_EQ(RewardManager::GetCurretRewardId(), gift.id);
    EXPECT_EQ(RewardManager::GetCurrentRewardValue(), gift.value);
    Scenes::Load("MainMenu");
    // The 5,000 are those of a first visit.
    Run("wait 2\nexpect pref REWARD_KEY == 0\nexpect pref GOLD_KEY == 5000\nexpect pref RUBY_KEY == 0");
    PlayAgain();
  }
}

TEST_F(MiniGame, BoxesRepeatAGiftOnlyOnceAllHaveBeenUsed) {
  using testing::UnorderedElementsAre;
  // Six boxes, three gifts, and gift 2 asked for in front. Each half of the result must hold all
  // three gifts, in any order.
  const auto order = RandomUtilities::GetIndexList(6, 3, 2);
  EXPECT_EQ(order.front(), 2);
  EXPECT_THAT(std::span(order).first(3), UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(std::span(order).last(3), UnorderedElementsAre(0, 1, 2));
}

TEST_F(MiniGame, TheGateSpendsOneTurnAVisitAndThenCoolsDown) {
  const EntryGate gate{.freeTurns = 2, .delaySeconds = 26 * 3600 + 123};
  EntryGate::MarkRoundEnd();
  gate.Enter();
  // The second entry belongs to the same visit, so the two free turns go down to 1 and the play
  // count stays at 1.
  gate.Enter();
  EXPECT_EQ(gate.FreeTurn(), 1);
  EXPECT_TRUE(gate.CanPlay());
  gate.SetFreeTurn(0);
  EXPECT_FALSE(gate.CanPlay());
  // The delay is 26 hours, 2 minutes and 3 seconds. The text leaves out the full day, so 26 hours
  // read as 02.
  EXPECT_EQ(gate.CoolDownText(), "02:02:03");
  // 26 * 3600 + 123 = 93723, exactly the delay, after which the gate opens although the turns were
  // used up.
  Run("expect pref minigame_play_time == 1\nclock +93723");
  EXPECT_TRUE(gate.CanPlay());
}

TEST_F(MiniGame, TheMapOffersItOnlyAfterALevel) {
  Scenes::Load("MainMenu");
  // The save is fresh and has no level won, so the panel must stay away even after the menu has
  // had a second to settle.
  Run("until scene MainMenu\nwait 1\nexpect not screen HalloweenPanel");
}

}  // namespace
}  // namespace minigame
