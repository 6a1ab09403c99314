/*
 * Checks a boss's phase table by itself: which skill it gives for a health and a roll, and which
 * boss templates are refused when read. The first test registers a marked routine for each skill
 * and reads the mark back from what the table returns.
 */
#include "game/bosses/vorgo.h"
#include "support/app_test.h"

using BossTable = AppTest;

TEST_F(BossTable, HealthPicksThePhaseAndTheRollPicksTheSkill) {
  const auto table = Spawn<BossPhase>(R"(
BossVorgoPhase:
  - {phaseHealthPercentage: 0.75, skillInfos: [{type: SHORT_RANGE_ATTACK, chance: 1}]}
  - phaseHealthPercentage: 0.5
    skillInfos:
      - {type: SHOOTING_LEVEL_2, chance: 0.5}
      - {type: SHOOTING_LEVEL_3, chance: 0.5}
      - {type: SHOOTING_LEVEL_1, chance: 0.25}
)");
  using enum BossVorgoSkill;
  // A routine that does nothing but remember its skill, since two stored functions cannot be
  // compared.
  struct Named {
    Routine operator()() const { co_return; }
    BossVorgoSkill skill;
  };
  for (const auto skill : EnumMembers<BossVorgoSkill>()) table->AddAttackMethod(skill, Named{skill});
  // A second routine for the same skill must not replace the first, as the case with health 51
  // shows.
  table->AddAttackMethod(SHORT_RANGE_ATTACK, Named{NORMAL_THROW_LEVEL_1});
  table->PrepareSkillInfos();

  // Health 51 of 100 is in the 0.75 phase and 50 in the 0.5 one, which also serves 100, above both
  // limits. The roll takes the smallest chance not below it, the first listed of equals: 0.4 gives
  // SHOOTING_LEVEL_2. A roll of 0.9, above every chance, gives the smallest.
  const struct {
    float health, roll;
    BossVorgoSkill skill;
  } cases[] = {{51, 0, SHORT_RANGE_ATTACK},
               {50, 0.25f, SHOOTING_LEVEL_1},
               {50, 0.5f, SHOOTING_LEVEL_2},
               {1, 0.9f, SHOOTING_LEVEL_1},
               {100, 0.4f, SHOOTING_LEVEL_2}};
  for (const auto& [health, roll, skill] : cases) {
    EXPECT_EQ(table->GetAttackMethod(health, 100, roll).target<Named>()->skill, skill) << health << ", " << roll;
  }
}

TEST_F(BossTable, ABossThatCouldNotFightIsRefusedByItsField) {
  const std::pair<const char*, const char*> cases[] = {
      {"{extends: bosses/backhander/boss, BossVorgo: {maxHealth: 0}}", "maxHealth"},
      {"{extends: bosses/backhander/boss, BossVorgo: {shootingOrigins: []}}", "shootingOrigins"},
      {"{extends: bosses/backhander/boss, BossVorgoPhase: []}", "phaseInfos"},
      {"{extends: bosses/backhander/boss, BossVorgoPhase: [{phaseHealthPercentage: 1, skillInfos: []}]}", "skillInfos"},
      {"{extends: bosses/backhander/boss, BossVorgoPhase: remove,"
       " BossKrakenPhase: [{phaseHealthPercentage: 1, skillInfos: [{type: ATTACK_BOXING, chance: 1}]}]}",
       "ATTACK_BOXING"},
      {"{extends: bosses/backhander/boss, BossVorgoPhase: remove}", "phaseInfos"},
      {"{extends: bosses/backhander/ally, BossAllyVorgo: {IsMainBoss: true}}", "IsMainBoss"},
      {"{extends: levels/2-16, children: {Boss: {Boss02ZozaMilitarySpawner: {zombiePaths: []}}}}", "zombiePaths"},
      {"{extends: levels/3-16, children: {Boss: {children: {Stroll: {WaypointPath: []}}}}}", "normalMovePath"},
  };
  for (const auto& [yaml, field] : cases) {
    // The message has to name the field, so that whoever wrote the template can find it.
    EXPECT_THAT([yaml] { *Template::FromText(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(field)));
  }
}
