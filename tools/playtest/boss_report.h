#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"

class AbstractBoss;
class DamageableEntity;
class PlayerController;

namespace playtest {

// Keeps count, frame by frame, of how a boss fight goes: the boss's lowest health, his stuns, attacks and time in ice,
// the hero's lowest health and shield, and what became of each thing that was thrown at the hero.
class BossReport {
 public:
  // Once a frame.
  void Look();
  // Empty when no boss came.
  std::string Summary() const;

 private:
  struct Thrown {
    int launched = 0;
    int shotDown = 0;
    int hit = 0;
    // Of the health of those that were not shot down.
    float shareShotOff = 0;
  };
  struct Flight {
    Ref<DamageableEntity> one;
    std::string kind;
    Vec2 position{};
    float share = 1;
  };

  void LookAtBoss(const AbstractBoss& boss);
  void LookAtHero(const PlayerController& hero);
  void LookAtThrown();

  Ref<AbstractBoss> boss;
  double cameAt = 0;
  double lastSeenAt = 0;
  float lowestBossShare = 1;
  float lowestHealth = INFINITY;
  float lowestShield = INFINITY;
  float maxHealth = 0;
  float maxShield = 0;
  float heroBefore = 0;
  int stuns = 0;
  double secondsFrozen = 0;
  std::string lastState;
  std::map<std::string, int> attacks;
  std::map<int, Flight> flying;
  std::map<std::string, Thrown> thrown;
};

}  // namespace playtest
