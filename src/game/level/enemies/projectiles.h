#pragma once

#include "engine/physics/physics.h"
#include "game/level/enemies/entity.h"

// The launcher takes one of these from the pool, places it, sets its numbers and calls StartMoving.

// Lobbed at the player.
class ProjectileCurveDamageToPlayer : public DamageableEntity {
 public:
  void StartMoving() override;
};

// Thrown straight at the player.
class ProjectileStraightDamageToPlayer : public DamageableEntity {
 public:
  void StartMoving() override;
};

// Flies to a point and leaves what happens there to its launcher. What the launcher has set is forgotten in the pool.
class ProjectileToTarget : public DamageableEntity {
 public:
  void Describe(Fields& fields) override;

  Vec2 targetPosition{};
  // Degrees added when it turns its top towards the target.
  float lookAtTargetExtraAngle = 0;
  Delegate<Ref<DamageableEntity>> OnFinishMoveToTarget;

 protected:
  void OnDisable() override;
};

class ProjectileStraightToTarget : public ProjectileToTarget {
 public:
  void Describe(Fields& fields) override;
  void StartMoving() override;

  bool IsLookAtTarget = false;

 protected:
  void LookAtTarget();
  void OnDisable() override;
};

// Sets off the way its top points, and turns towards the target ever more firmly. Hits do not slow it.
class ProjectileMissileFlyToTarget : public ProjectileToTarget {
 public:
  void StartMoving() override;

 protected:
  void MissileFlyToTarget();

 private:
  Routine Home(Vec2 target);

  RoutineHandle homing;
};

// Flies until its box touches one of the given layers. Only "Bound", which is the player's, hurts him.
class ProjectileUntilCollision : public DamageableEntity {
 public:
  void Describe(Fields& fields) override;
  void StartMoving() override;

 protected:
  void OnDisable() override;
  void Update() override;
  // One frame of flight.
  virtual void Moving() = 0;
  virtual void CheckCollider();
  virtual void HurtPlayer(const Hit& hit);

  LayerMask layerCheckCollider;
  bool IsActive = false;
};

class ProjectileMoveByDirection : public ProjectileUntilCollision {
 public:
  void Describe(Fields& fields) override;
  void StartMoving() override;

  Vec2 moveDirection{0, -1};

 protected:
  void Moving() override;
};

class ProjectileFreeFallToPlayer : public ProjectileUntilCollision {
 public:
  void Describe(Fields& fields) override;

  // The flight changes it, so set it before every launch.
  Vec2 velocity{};
  float gravity = 9.8f;

 protected:
  void Moving() override;
};
