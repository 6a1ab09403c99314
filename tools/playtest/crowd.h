#pragma once

#include <vector>

#include "engine/prelude.h"

class BaseEnemy;
class FlyingBullet;

namespace playtest {

// A firing range out of sight of a running level, kept full of the game's own zombies, bullets and particles. The
// zombies walk, bleed, die and pay as any do. A larger crowd gets a wider range, so that it is just as dense.
class Crowd {
 public:
  struct Census {
    int zombies = 0;
    int bullets = 0;
    int particles = 0;
  };

  explicit Crowd(const Census& wanted);

  // Replaces the zombies that have died and the bullets that have hit.
  void Reinforce();
  // Adds smoke for whatever particles the hits have not made.
  void AddSmoke();
  Census Count() const;
  int Hits() const { return hits; }

 private:
  Ref<BaseEnemy> SendZombie();
  Ref<FlyingBullet> Fire(float headStart);
  Vec2 AnywhereAt(float distance);

  const Census wanted;
  const float width;
  RandomStream random;
  std::vector<Ref<BaseEnemy>> zombies;
  std::vector<Ref<FlyingBullet>> bullets;
  int hits = 0;
};

}  // namespace playtest
