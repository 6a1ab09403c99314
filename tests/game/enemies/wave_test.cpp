/*
 * Runs wave roots with a few zombies each and checks when the zombies come, how progress is
 * counted and when completion is reported. Build makes a root with doors and counts its
 * OnCompleted calls, while Battlefield's listeners record spawns in order and count deaths. The
 * tests can thus set the root's own figures against what really happened on the field. A root is
 * started with SpawnNextWave.
 */
#include "battlefield.h"
#include "game/bosses/boss_spawner.h"
#include "game/level/waves/wave_root.h"
#include "game/level/waves/zombie_wave.h"
#include "game/ui/framework/warning_menu.h"

namespace {

class Waves : public Battlefield {
 protected:
  void Build(const std::string& rootFields, const std::string& children) {
    root = Spawn<WaveRoot>(
        fmt::format("{{extends: paths/three_doors, WaveRoot: {{{}}}, children: {{{}}}}}", rootFields, children));
    root->OnCompleted = [this] { ++completions; };
  }
  void KillAll() {
    for (const auto& enemy : FindAll<BaseEnemy>()) enemy->TakeDamage(1e6f, {});
  }

  Ref<WaveRoot> root;
  int completions = 0;
};

TEST_F(Waves, ZombiesComeInCyclesWithTheLevelsNumbers) {
  Build("totalGoldRange: [15, 15], zombieMultiHealth: 2, zombieMultiDamage: 3",
        "A: {ZombieWave: [{zombieNumber: 5 normal, initPaths: [Left, Right]}, 1 dog]}");
  EXPECT_FLOAT_EQ(root->MinIntervalWaves(), 9.5f + 2.5f);
  root->SpawnNextWave();
  // The waits add up to 3.4, 6.9, 9.4 and 11.6 s. With two doors the five normals come as 2 + 2 +
  // 1, and the dog is the sixth, just inside the 12 s that MinIntervalWaves promises.
  for (const auto& [seconds, count] : {std::pair{3.4f, 2u}, {3.5f, 4u}, {2.5f, 5u}, {2.2f, 6u}}) {
    Wait(seconds);
    EXPECT_EQ(spawned.size(), count);
  }
  EXPECT_EQ(root->WaveProgress(), 1);
  // The level's 15 gold shared by six zombies is 2.5 each, of which the first carries a whole 2.
  EXPECT_EQ(spawned[0]->gold, 2);
  EXPECT_EQ(spawned[0]->health, 600);
  EXPECT_EQ(spawned[0]->realDamage, 12);
}

TEST_F(Waves, TheLevelIsWonOnceWhenEveryWaveIsGoneHoweverItWent) {
  Build("", "A: {ZombieWave: [2 dog]}, Empty: {ZombieWave: }, B: {ZombieWave: [1 fat]}");
  root->SpawnNextWave();
  Wait(6);
  EXPECT_EQ(root->CurrentWaveIndex(), 0);
  KillAll();
  Wait(6);
  EXPECT_EQ(completions, 0);
  // Destroying the object bypasses TakeDamage, so the last zombie goes without being killed, and
  // its wave must still count as gone.
  spawned.back()->Object().Destroy();
  Wait(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(Waves, OneWithNowhereToComeFromTakesNoTimeAndEnds) {
  // This root lacks the doors that Build supplies, so the three dogs have no path to start on.
  root = Spawn<WaveRoot>("{WaveRoot: {}, children: {A: {ZombieWave: [3 dog]}}}");
  root->OnCompleted = [this] { ++completions; };
  EXPECT_EQ(root->MinIntervalWaves(), 0);
  root->SpawnNextWave();
  Wait(8);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(spawned.empty());
}

TEST_F(Waves, AReviveRewindsTheWaveAndTakesItsProgressBack) {
  Build("", "A: {ZombieWave: [1 dog]}, B: {ZombieWave: [9 normal]}");
  root->SpawnNextWave();
  Wait(3);
  KillAll();
  Wait(6);
  ASSERT_GT(root->GetTotalZombieBorned(), 3);
  root->StopSpawningWave();
  root->OnRevivedPlayer(1);
  // The rewind is given 1 s, and the extra 0.1 s lets it finish before the count is read.
  Wait(1.1f);
  // The dog of the finished first wave still counts, while the normals of the interrupted second
  // wave are taken off again.
  EXPECT_EQ(root->GetTotalZombieBorned(), 1);
  EXPECT_FALSE(FindFirst<BaseEnemy>());
  root->SpawnNextWave();
  Wait(10);
  EXPECT_EQ(root->WaveProgress(), 1);
  // The only death is the dog's: the rewound zombies vanish without dying, and the nine that come
  // again are still alive.
  EXPECT_EQ(deaths, 1);
}

TEST_F(Waves, OnlyLaterWavesWarnAndStoppingOneTakesItsBannerDown) {
  Spawn("extends: hud/menu_manager");
  Build("", R"(A: {ZombieWave: {warningMessage: First, intervalWarning: 9}},
               B: {ZombieWave: {warningMessage: Final wave, intervalWarning: 2, subWaves: 1 dog}})");
  root->SpawnNextWave();
  Wait(1);
  // The first wave asks for a warning of 9 s, yet the second is already current after 1 s, so the
  // first wave's warning was skipped.
  EXPECT_EQ(root->CurrentWaveIndex(), 1);
  EXPECT_TRUE(FindFirst<WarningMenu>());
  root->StopSpawningWave();
  // Outlasts the 2 s of warning, so a wave that had not really stopped would have let out its dog
  // by now.
  Wait(5);
  EXPECT_FALSE(FindFirst<WarningMenu>());
  EXPECT_TRUE(spawned.empty());
}

TEST_F(Waves, ZombiesQueueAtTheDefenceLineButOnlyBehindTheirOwnTag) {
  const std::vector<Vec2> path{{0, 0}, {0, -2}};
  const auto first = Send("normal_a", {{0, -2}, {0, -2.2f}}), second = Send("normal_b", path), bat = Send("bat", path);
  Wait(5);
  EXPECT_NEAR(first->Position().y, -2.4f, 0.01);
  // The second zombie is held about half a unit behind the first and attacks from there, while the
  // bat on the same path goes on to the line.
  EXPECT_NEAR(second->Position().y, -1.88f, 0.04);
  EXPECT_EQ(second->StateId(), "attackingState");
  EXPECT_NEAR(bat->Position().y, -2.4f, 0.01);
}

TEST_F(Waves, APathSpawnerTakesItsRequestsOneAtATime) {
  const auto path = Spawn<PathSpawn>("{WaypointPath: {waypoints: [[0, -2]]}, PathSpawn: {intervalRandomRange: 1}}");
  for (int i = 0; i < 3; ++i) path->RequestSpawn({Template::Named("enemies/dog")});
  Wait(1.5f);
  // With 1 s between spawns, the first two requests are served by 1.5 s and the third is still
  // waiting.
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_LT(spawned[0]->Position().y, -1.5f);
}

// The least that makes a boss here: an ordinary enemy that also carries the IBoss interface.
class TestBoss : public BaseEnemy, public IBoss {};

class TestBossSpawner : public AbstractBossSpawner {
  void SpawnBoss() override { Instantiate(bossPrefab); }
};

TEST_F(Waves, OnABossLevelTheyLoopWithTheLastInTheMiddleUntilTheBossDies) {
  // The names are taken from ComponentType and quoted in the template, so the text matches
  // whatever the two types are registered as.
  const std::string boss = ComponentType::Of<TestBoss>().name, spawner = ComponentType::Of<TestBossSpawner>().name;
  Build("", fmt::format(R"(A: {{ZombieWave: }}, B: {{ZombieWave: }}, C: {{ZombieWave: }}, Last: {{ZombieWave: [1 dog]}},
      Lair: {{"{}": {{bossPrefab: {{"{}": {{maxHealth: 1, speed: 1}}}}, spawnPosition: ., startPosition: .}}}})",
                        spawner, boss));
  root->SpawnNextWave();
  for (std::size_t loop = 1; loop <= 4; ++loop) {
    if (loop > 1) spawned.back()->TakeDamage(1e6f, {});
    while (spawned.size() < loop) Step();
    // Last is written fourth, at index 3, but is moved to index 2, the middle of the four, so each
    // dog appears while that index is current.
    EXPECT_EQ(root->CurrentWaveIndex(), 2);
  }
  FindFirst<TestBoss>()->TakeDamage(1, {});
  Wait(4.9f);
  EXPECT_FALSE(FindFirst<BaseEnemy>());
  EXPECT_EQ(completions, 0);
  // Completion follows the boss's death by 5 s: there is none at 4.9 s and one at 5.1 s.
  Wait(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(deaths, 4);
}

}  // namespace
