#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "game/level/enemies/damage.h"

// The settings of a ground area.
struct RangeAffectInfo {
  void Describe(Fields& fields);

  float radius = 0;
  // Over the whole duration.
  float damage = 0;
  float duration = 0;
  // Seconds between ticks.
  float affectRate = 0;
  Vec2 colliderOffset{};
  LayerMask layerMaskCollider;
  DamageableWeapon damageWeaponType{};
};

struct RangeAffectElectricInfo : RangeAffectInfo {
  void Describe(Fields& fields);

  // The share of its speed that a zombie keeps.
  float speedDownPercent = 0.7f;
};

// A circle of ground that acts on the zombies in it, tick by tick, and then returns to the pool. Its object is scaled
// to its radius, so children drawn for a radius of 1 show its reach.
class RangeAffect : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(const RangeAffectInfo& settings) { info = settings; }
  void StartAffect();

 protected:
  virtual void StartEffect();
  virtual void Handle_Affect(const std::vector<Hit>&) {}

  RangeAffectInfo info;

 private:
  Routine Tick();

  Template effectPrefab;
};

// An area that spreads its damage over its ticks and slows what it touches.
class RangeAffectDamaging : public RangeAffect {
 public:
  float speedDownPercent = 0.7f;

 protected:
  explicit RangeAffectDamaging(DamagedByType damageType) : damageType(damageType) {}

 private:
  void Handle_Affect(const std::vector<Hit>& hits) override;

  DamagedByType damageType;
};

class RangeAffectMolotov : public RangeAffectDamaging {
 public:
  RangeAffectMolotov() : RangeAffectDamaging(DamagedByType::Flame) {}
};

class RangeAffectElectric : public RangeAffectDamaging {
 public:
  RangeAffectElectric() : RangeAffectDamaging(DamagedByType::Electric) {}

  void Init(const RangeAffectElectricInfo& settings);
};

// Only waits out its time.
class RangeAffectFreeze : public RangeAffect {
 private:
  void StartEffect() override {}
};
