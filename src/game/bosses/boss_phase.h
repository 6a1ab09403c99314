#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"

// Makes the routine of one attack.
using AttackMethod = std::function<Routine()>;

// A boss's skill table: what it may do in each band of its health, and how often.
class BossPhase : public Component {
 public:
  // The first method given for a skill stands.
  template <class Skill>
  void AddAttackMethod(Skill type, AttackMethod method) {
    bossAttackMethodGroups.emplace(EnumName(type), std::move(method));
  }
  // Sorts the table and binds its skills. Throws std::invalid_argument for a table that a fight could not use.
  void PrepareSkillInfos();
  // `roll` is from 0 to 1.
  const AttackMethod& GetAttackMethod(float health, float maxHealth, float roll = Random::Value());

 protected:
  struct SkillRow {
    std::string type;
    float chance;
    AttackMethod attackMethod;
  };
  struct PhaseRow {
    float phaseHealthPercentage;
    std::vector<SkillRow> skills;
  };

  // As authored.
  virtual std::vector<PhaseRow> GetBossPhaseInfos() const = 0;

  std::string lastSkill;

 private:
  std::map<std::string, AttackMethod> bossAttackMethodGroups;
  std::vector<PhaseRow> phases;
};

template <class Skill>
struct BossSkillInfo {
  void Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("chance", chance);
  }

  Skill type{};
  // Cumulative: 0.3, 0.7 and 1 come up three, four and three times in ten.
  float chance = 0;
};

template <class Skill>
struct BossPhaseInfo {
  void Describe(Fields& fields) {
    fields.Required("phaseHealthPercentage", phaseHealthPercentage);
    fields.Required("skillInfos", skillInfos);
  }

  // The top of its band, as a fraction of the boss's health.
  float phaseHealthPercentage = 0;
  std::vector<BossSkillInfo<Skill>> skillInfos;
};

// The table of a boss whose skills are the members of Skill.
template <class Skill>
class BossPhaseOf : public BossPhase {
 public:
  void Describe(Fields& fields) override {
    fields.Required("phaseInfos", phaseInfos);
    fields.State("lastSkill", lastSkill);
  }

 private:
  std::vector<PhaseRow> GetBossPhaseInfos() const override {
    std::vector<PhaseRow> rows;
    for (const auto& phase : phaseInfos) {
      rows.push_back({phase.phaseHealthPercentage});
      for (const auto& skill : phase.skillInfos) rows.back().skills.push_back({EnumName(skill.type), skill.chance});
    }
    return rows;
  }

  std::vector<BossPhaseInfo<Skill>> phaseInfos;
};
