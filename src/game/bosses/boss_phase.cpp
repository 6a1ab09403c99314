/*
 * Turns an authored skill table into a choice of attack. PrepareSkillInfos sorts the rows and
 * binds each skill to its method, so it must run after the methods are added and before the first
 * pick. A pick then takes two lookups, the band by health and the skill by a roll.
 */
#include "game/bosses/boss_phase.h"

#include "game/bosses/abstract_boss.h"

namespace {

// The first of the sorted rows whose bound reaches the value, or else the first of all.
template <class Row>
const Row& RowFor(const std::vector<Row>& rows, float Row::* bound, float value) {
  // Needs sorted rows, and at least one. Among bounds 0.3, 0.7 and 1, a value of 0.5 finds 0.7,
  // and exactly 0.3 finds 0.3.
  const auto found = std::ranges::lower_bound(rows, value, {}, bound);
  return found == rows.end() ? rows.front() : *found;
}

}  // namespace

void BossPhase::PrepareSkillInfos() {
  phases = GetBossPhaseInfos();
  RefuseEmpty("phaseInfos", phases);
  std::ranges::stable_sort(phases, {}, &PhaseRow::phaseHealthPercentage);
  for (PhaseRow& phase : phases) {
    RefuseEmpty("skillInfos", phase.skills);
    std::ranges::stable_sort(phase.skills, {}, &SkillRow::chance);
    for (SkillRow& skill : phase.skills) {
      const auto method = bossAttackMethodGroups.find(skill.type);
      if (method == bossAttackMethodGroups.end()) {
        throw std::invalid_argument(fmt::format("'skillInfos' names {}, which this boss cannot do", skill.type));
      }
      skill.attackMethod = method->second;
    }
  }
}

// The reference points into the table, so it holds only until PrepareSkillInfos runs again.
const AttackMethod& BossPhase::GetAttackMethod(float health, float maxHealth, float roll) {
  const PhaseRow& phase = RowFor(phases, &PhaseRow::phaseHealthPercentage, health / maxHealth);
  const SkillRow& skill = RowFor(phase.skills, &SkillRow::chance, roll);
  lastSkill = skill.type;
  return skill.attackMethod;
}
