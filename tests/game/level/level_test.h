/*
 * Fixture for tests that play a level. A test calls Design to replace the level and drop files,
 * then Launch or Play to load a scene built from them, and then moves the game on with Until,
 * NextZombie and Kill. Design must come first, because the scene reads the files as it loads.
 */
#pragma once

#include "engine/content/content_files.h"
#include "game/core/player_prefs_manager.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/flow/game_play_manager.h"
#include "game/player/player_controller.h"
#include "support/app_test.h"

// Runs level 1-9 of the real level scene, with the waves and the drops that a test gives it.
class LevelTest : public AppTest {
 protected:
  // A fixed amount for each zombie lets tests work out the gold of a whole level.
  static constexpr int kGoldPerZombie = 10;

  LevelTest() { PlayerPrefsManager::SetBool("disable_ads", true); }

  // One wave of zombies, one a second from the middle door. `waveRoot` adds to the root's fields.
  static void Design(int zombies, const std::string& dropLogics = "[]", const std::string& waveRoot = "") {
    // The logics go in as raw text, so a test can also pass JSON that does not parse.
    Content::Substitute("DropItems/DropItems_Default.json", R"({"S01-09": )" + dropLogics + "}");
    Content::Substitute("levels/1-09.yaml", fmt::format(R"(
extends: [level/design, paths/three_doors]
WaveRoot: {{IsUseConstantGold: true, dropGoldAmountPerZombie: {}, {}}}
children:
  Wave:
    ZombieWave:
      - {{zombieNumber: {} normal, initPaths: Middle, durationAZombieEveryPath: 0, intervalDelayZombieEveryPath: 1}}
)",
                                                        kGoldPerZombie, waveRoot, zombies));
  }

  // `loadout` adds to the intro's.
  void Launch(const std::string& loadout = "") {
    // With no extra loadout a comma is left before the closing brace, which YAML allows. No fmt is
    // used here, so the braces are single.
    Content::Substitute("scenes/Test.yaml", R"(
extends: scenes/GamePlay
children:
  Loadout: {extends: equipment/intro_loadout, )" +
                                                loadout + R"(}
  Level: {GameLevelController: {isTesting: true, testLevel: [1, 9]}}
  EnemyCards: remove
)");
    app->Launch("Test");
    // Found anew at each launch, since a new scene has new objects. Both are null before the
    // first.
    level = FindFirst<GamePlayManager>();
    hero = FindFirst<PlayerController>();
  }

  // Returns once the fight is on, so it suits levels whose intro needs no click.
  void Play() {
    Launch();
    Until([this] { return level->IsPlaying(); });
  }

  // Checks before it steps, so a condition that already holds costs no frame. After 60 seconds of
  // game time it throws, which ends the whole test; a failed assertion would leave just this
  // helper.
  void Until(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame * Time::kStep > 60)
        throw std::runtime_error("it never happened; the level is in " + (level ? level->StateId() : "no state"));
      Step();
    }
  }

  Ref<BaseEnemy> NextZombie() {
    Until([] { return bool(FindFirst<BaseEnemy>()); });
    return FindFirst<BaseEnemy>();
  }

  // Waits for each zombie to be born, so killing several takes about as many seconds as the wave
  // needs to send them. The step lets a death take effect before the next search.
  void Kill(int zombies) {
    for (int i = 0; i < zombies; ++i) {
      NextZombie()->TakeDamage(1e6, {});
      Step();
    }
  }

  Ref<GamePlayManager> level;
  Ref<PlayerController> hero;
};
