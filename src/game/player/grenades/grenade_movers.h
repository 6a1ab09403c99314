#pragma once

#include "engine/prelude.h"

// Flies a grenade to a point and reports its landing.
class AbstractGrenadeMover : public Component {
 public:
  virtual void Move() = 0;
  virtual void StopMoving() = 0;

  // Hundredths of a world unit a second.
  float speed = 0;
  Vec2 toPosition{};
  Delegate<Vec2> OnCompleteMoving;

 protected:
  // Along straight pieces. A callback replaces OnCompleteMoving.
  void Fly(std::vector<Vec2> path, float flightSpeed, Delegate<Vec2> callback);
};

// The arc of a throw.
class NormalGrenadeMover : public AbstractGrenadeMover {
 public:
  void Move() override { MoveToPositionWithCurve(toPosition, speed); }
  void StopMoving() override;
  void MoveToPositionWithCurve(Vec2 to, float flightSpeed, Delegate<Vec2> callback = {});
};

// The straight dive of a missile, which nothing stops.
class MissileSupportMover : public AbstractGrenadeMover {
 public:
  void Move() override { MoveToPosition(toPosition); }
  void StopMoving() override {}
  void MoveToPosition(Vec2 to, Delegate<Vec2> onFinish = {});
};
