#pragma once

#include "engine/prelude.h"

// Keeps its object on a target, as a missile's trail is, and destroys it some time after the target has gone.
class AttachComponent : public Component {
 public:
  void Describe(Fields& fields) override;
  void StartAttach(Ref<SceneObject> target);

 private:
  void Update() override;
  void OnDisable() override;
  bool IsTargetGone() const { return !targetTransform || !targetTransform->IsActiveInHierarchy(); }
  void Hide() { Object().Destroy(); }

  float delayHide = 3.5f;
  Ref<SceneObject> targetTransform;
  bool IsActive = false;
};

// Turns its object's up axis to the player, and then `extraAngle` more.
class AutoRotateToPlayer : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { TurnToPlayer(); }
  void Update() override;
  void TurnToPlayer();

  float extraAngle = 180;
  bool IsRotateOnUpdate = false;
};
