/*
 * Plays levels in the real level scene from intro to end, and checks their ratings, payments,
 * records and changes of state. Most tests shape the level with Design, start it with Play, and
 * then hurt the hero or kill zombies to steer it to a win or a loss. Launch takes the place of
 * Play where a dialog has to be answered before the fight begins. Preferences outlive a Restart,
 * so tests that loop reset those they compare.
 */
#include "engine/render/screen_effects.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes/scene_loader.h"
#include "game/level/flow/combo_controller.h"
#include "game/level/flow/level_manager.h"
#include "game/level/intro/dialog_controller.h"
#include "game/level/level_test.h"
#include "game/level/waves/wave_root.h"
#include "game/player/items_vision_energy_manager.h"
#include "game/ui/hud/game_play_menu.h"
#include "game/ui/level_end/victory_menu.h"
#include "game/ui/menus/credits_menu.h"

using namespace PlayerPrefsManager;
using GamePlay = LevelTest;

// A win is worth one star, and health and combos add one each. Damage of 30 out of 100 keeps the
// health star and 31 loses it. Of 14 kills 10 are combos, 71% and enough; of 13 only 9 are, 69%
// and too few.
TEST_F(GamePlay, AWinIsRatedRecordedAndPaidWithTheCoinsStillInTheAir) {
  // The first four kills of a streak are no combos, so 14 zombies are the fewest that allow the combo star.
  const struct {
    int zombies;
    float damage;
    int stars;
  } cases[] = {{13, 31, 1}, {13, 30, 2}, {14, 31, 2}, {14, 0, 3}};
  for (const auto& [zombies, damage, stars] : cases) {
    Restart();
    SetInt("GOLD_KEY", 0);
    SetString("STAGE_DATA", "");
    Design(zombies);
    Play();
    hero->Hurt(damage);
    Kill(zombies - 1);
    const auto last = NextZombie();
    // Stays within the five seconds of a streak, so the last kill still counts as a combo.
    Wait(2.5f);
    last->TakeDamage(1e6, {});
    Until([&] { return level->HasEnded(); });
    Wait(3);

    // The star bonus is paid on top of the coins: 14 zombies with three stars make 140 + 600 =
    // 740. The level's own running total leaves the bonus out, while the saved record includes it.
    const int gold = zombies * kGoldPerZombie + stars * 200;
    EXPECT_EQ(GetGolds(), gold);
    EXPECT_EQ(level->tempCurrentGolds, zombies * kGoldPerZombie);
    EXPECT_EQ(LevelManager::GetLevelData(1, 9)->stars, stars);
    EXPECT_EQ(LevelManager::GetLevelData(1, 9)->golds, gold);
    EXPECT_EQ(GetLastFinishedLevelInfo(), (LastFinishedLevelInfo{1, 9, stars, false}));
    EXPECT_EQ(GetCompletedLevel(), 9);
  }
}

// Played as it stands, a level gives its combo star for combos of 70% of its zombies, not one fewer.
TEST_F(GamePlay, ALevelsComboStarAsksForCombosOfSevenTenthsOfItsZombies) {
  for (const auto& [number, isShortOfOne] : {std::pair{1, true}, {1, false}, {5, true}, {10, true}, {10, false}}) {
    SCOPED_TRACE(number);
    Restart();
    SetString("STAGE_DATA", "");
    // Written out here because Launch is fixed to level 1-9, and Design is left out so that the
    // level keeps its own waves. Doubled braces come out of fmt as single ones.
    Content::Substitute("scenes/Test.yaml", fmt::format(R"(
extends: scenes/GamePlay
children:
  Loadout: {{extends: equipment/intro_loadout}}
  Level: {{GameLevelController: {{isTesting: true, testLevel: [1, {}]}}}}
  EnemyCards: remove
)",
                                                        number));
    app->Launch("Test");
    level = FindFirst<GamePlayManager>();
    hero = FindFirst<PlayerController>();
    Until([this] { return level->IsPlaying(); });
    // The long waits below give the zombies time to attack, and the hero must outlive them.
    hero->SetPlayerHealth(1e6f);
    const auto combo = ComboController::Instance();
    const int zombies = FindFirst<WaveRoot>()->GetTotalZombieOfAllWaves();
    // The share is rounded up: 21 zombies would ask for 14.7, so 15 combos, and the case one short
    // would make 14.
    const int combos = static_cast<int>(std::ceil(0.7 * zombies)) - isShortOfOne;
    // Each at once while the combos are short, then each after the streak has ended.
    for (int killed = 0; killed < zombies; ++killed) {
      const auto zombie = NextZombie();
      // Half a second more than a streak lasts, so the next kill opens a new streak and adds no
      // combo.
      if (combo->GetTotalCombo() >= combos) Wait(5.5f);
      zombie->TakeDamage(1e6, {});
      Step();
    }
    Until([&] { return level->HasEnded(); });
    EXPECT_EQ(combo->GetTotalCombo(), combos);
    // The hero's great health keeps the health star.
    EXPECT_EQ(LevelManager::GetLevelData(1, number)->stars, isShortOfOne ? 2 : 3);
  }
}

// Whichever end comes first stands: a fatal blow after the victory and a victory after the defeat
// both change nothing.
TEST_F(GamePlay, ALevelEndsOnlyOnce) {
  Design(5);
  Play();
  level->AddGoldAndRuby(7, 1);
  level->MakeGameVictory();
  hero->Hurt(1000);
  EXPECT_EQ(level->StateId(), "win_level_state");
  EXPECT_EQ(GetRubys(), 1);

  Restart();
  Design(5);
  Play();
  level->AddGoldAndRuby(7, 1);
  hero->Hurt(1000);
  // Turning the revive down is what settles the defeat.
  level->RevivePlayer(false);
  level->MakeGameVictory();
  EXPECT_EQ(level->StateId(), "game_over_state");
  // The ruby of the first play is still in the preferences, so this is 1 + 1: a lost level also
  // pays its rubies, and pays them once.
  EXPECT_EQ(GetRubys(), 2);
}

TEST_F(GamePlay, AReviveRewindsTheWaveAndKeepsTheGoldAndTheWeather) {
  Design(5, "[]", "environmentType: Snow");
  // Marks the snow theme as already introduced, so no dialog keeps Play from reaching the fight.
  SetInt("ENVI_VISIT_COUNTSnow", 1);
  Play();
  Wait(2.5f);
  Kill(1);
  hero->Hurt(1000);
  EXPECT_EQ(level->tempCurrentGolds, kGoldPerZombie);

  level->RevivePlayer(true);
  Wait(1);
  EXPECT_TRUE(FindFirst<GrayscaleEffect>()->IsEnabled());
  Until([&] { return level->IsPlaying(); });
  EXPECT_FALSE(FindFirst<GrayscaleEffect>()->IsEnabled());
  // The wave starts over with no zombie born, while the gold from before the death is kept and
  // paid at the end.
  EXPECT_EQ(level->waveRoot->GetTotalZombieBorned(), 0);
  EXPECT_EQ(hero->Health(), 100);
  EXPECT_TRUE(std::ranges::any_of(FindAll<Renderer>(), [](auto each) { return each->Object().name == "Frost"; }));

  // The second death goes straight to game over, with no revive to answer. The gold of the one
  // kill is still paid, but the level earns no stars and does not count as completed.
  hero->Hurt(1000);
  EXPECT_EQ(level->StateId(), "game_over_state");
  EXPECT_EQ(GetGolds(), kGoldPerZombie);
  EXPECT_EQ(LevelManager::GetLevelData(1, 9)->stars, 0);
  EXPECT_EQ(GetCompletedLevel(), 0);
}

TEST_F(GamePlay, TheFinalBattleReachesItsVictoryMenuWithoutTheHero) {
  Design(1, "[]", "IsFinalBattle: true");
  SetBool("show_rate_menu", true);
  SetFloat("x2_ads_last_time", 1e12);
  Play();
  Kill(1);
  // The reference turns false once the hero is destroyed, so everything from here to the victory
  // menu has to work without him.
  Until([&] { return !hero; });
  CreditsMenu::Instance()->CloseCredits();
  Until([] { return bool(VictoryMenu::Instance()); });
}

TEST_F(GamePlay, AStreakEndsAfterFiveSecondsAndItsCombosStay) {
  Design(20);
  Play();
  const auto combo = ComboController::Instance();
  Kill(6);
  // The checks stand on either side of the five seconds, at 4.9 and 5.1. Six kills make a streak
  // of 6 but a total of 2, because the first four are no combos.
  Wait(4.9f);
  EXPECT_EQ(combo->GetCurrentCombo(), 6);
  Wait(0.2f);
  EXPECT_EQ(combo->GetCurrentCombo(), 0);
  EXPECT_EQ(combo->GetTotalCombo(), 2);
}

TEST_F(GamePlay, AThemeIsIntroducedOnceAndALearnedHintHoldsNothingUp) {
  SetInt("TUT_VISION_ON_OFF", 1);
  Design(5, "[]", "environmentType: Darkest");
  // Play would wait for a fight that the bubble holds back, and would throw after its time limit.
  Launch();
  Until([] { return bool(FindFirst<DialogScript>()); });
  const auto bubble = FindFirst<DialogScript>();
  // The first click completes the text being typed and the second closes the bubble.
  bubble->button->Click();
  EXPECT_EQ(bubble->State(), DIALOG_STATE::FULL_TEXT);
  bubble->button->Click();
  Until([&] { return level->IsPlaying(); });

  // The second play passes without any click, and the visit count stays at 1.
  Play();
  EXPECT_EQ(GetInt("ENVI_VISIT_COUNTDarkest"), 1);
}

TEST_F(GamePlay, TheFirstNightWaitsUntilTheLightIsSwitchedOn) {
  Design(5, "[]", "environmentType: Darkest");
  Launch("FixedLoadout: {visionItems: FLASH_LIGHT}");
  Until([] { return bool(FindFirst<DialogScript>()); });
  const auto bubble = FindFirst<DialogScript>();
  bubble->button->Click();
  bubble->button->Click();
  // Closing the bubble is not enough here: with the hint still unlearned, the level stays in its
  // dialog state until the light is on.
  Wait(10);
  EXPECT_EQ(level->StateId(), "on_dialog_state");
  EXPECT_FALSE(ItemsVisionEnergyManager::Instance()->IsVisionActive());

  GamePlayMenu::Instance()->buttonOnOffEnergy->Click();
  Until([&] { return level->IsPlaying(); });
  EXPECT_TRUE(ItemsVisionEnergyManager::Instance()->IsVisionActive());
}

TEST_F(GamePlay, ALevelThatCannotBeBuiltLeadsToTheMainMenu) {
  // Each stage is paired with the error it must log: a stage that does not exist, a level missing
  // from an existing stage, a level without waves, and a stage that is no plain number, which
  // counts as 0.
  const std::pair<const char*, const char*> cases[] = {{"7", "Stage 7 empty"},
                                                       {"1", "Stage 1 Level 40 empty"},
                                                       {"2", "Stage 2 Level 40 has no enemy waves"},
                                                       {"1x", "Stage 0 empty"}};
  for (const auto& [stage, error] : cases) {
    Restart();
    log.clear();
    // Gives stage 2 a level 40 that exists but is empty, so its error differs from that of stage
    // 1, where the level is missing.
    Content::Substitute("levels/2-40.yaml", "LevelDesign:");
    Intent intent("GamePlay");
    intent.PutExtra("stage", stage);
    intent.PutExtra("level", "40");
    SceneLoader::Load(intent);
    Until([] { return Scenes::ActiveName() == "MainMenu"; });
    EXPECT_TRUE(Logged(error)) << error;
  }
}
