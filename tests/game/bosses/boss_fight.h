/*
 * Brings a test face to face with one boss, from the stage number to the boss's first state. Meet
 * puts its own boss template and level in the place of the game's, plays, and fills `boss`, and
 * MeetUsing does the same with a phase table of a single skill. HealthLost counts from the health
 * that Meet gives the hero, so it means something only after Meet.
 */
#pragma once

#include "game/bosses/base_boss.h"
#include "game/core/events.h"
#include "game/level/level_test.h"
#include "game/level/waves/wave_root.h"

// The real boss levels, without their zombies and with a hero who cannot die.
class BossFight : public LevelTest {
 protected:
  static constexpr float kHeroHealth = 100000;

  // Plays until the boss has started. `changes` are merged into its template.
  void Meet(int stage, const std::string& changes = "") {
    static constexpr const char* kNames[] = {"slasher", "gutterball", "layover", "barnacle", "backhander", "quorble"};
    static constexpr const char* kClasses[] = {"Boss01BloodDevil", "Boss02ZozaMilitary", "Boss04Kraken",
                                               "BossIronMan",      "BossVorgo",          "BossDrAlien"};
    Restart();
    Content::Substitute("templates/tested_boss.yaml",
                        fmt::format("extends: bosses/{}/boss\n{}", kNames[stage - 1], changes));
    // For stage 5 this gives levels/5-16 with the child {Boss: {BossVorgoSpawner: tested_boss}}.
    Content::Substitute("levels/1-09.yaml",
                        fmt::format("extends: levels/{}-16\nchildren: {{Boss: {{{}Spawner: tested_boss}}}}", stage,
                                    kClasses[stage - 1]));
    Play();
    FindFirst<WaveRoot>()->StopSpawningWave();
    hero->SetPlayerHealth(kHeroHealth);
    // Looked up anew on each try, as the boss may not be there yet or may have no state.
    Until([this] { return (boss = FindFirst<AbstractBoss>()) && boss->CurrentState(); });
  }

  // A boss that knows one skill only, and has begun it.
  void MeetUsing(int stage, const std::string& skill) {
    // Begins at stage 2, so only stages 2 to 5 may be passed: stage 4 reads kTables[2].
    static constexpr const char* kTables[] = {"BossZozaMilitaryPhase", "BossKrakenPhase", "BossIronManPhase",
                                              "BossVorgoPhase"};
    Meet(stage, fmt::format("{}: [{{phaseHealthPercentage: 1, skillInfos: [{{type: {}, chance: 1}}]}}]",
                            kTables[stage - 2], skill));
    UntilState("stateAttack");
  }

  void UntilState(const std::string& state) {
    Until([&] { return boss->StateId() == state; });
  }
  void UntilHurt() {
    Until([this] { return HealthLost() > 0; });
  }
  float HealthLost() const { return kHeroHealth - hero->Health(); }

  Ref<AbstractBoss> boss;
};
