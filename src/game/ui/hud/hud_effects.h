#pragma once

#include "engine/prelude.h"

// Sets the opacity of an object, and takes a second to bring it to another. The object's other tweens end.
void RestartFade(SceneObject& object, float from, float to);

// The flash at the screen's edges when the hero is hit.
class UIHurtEffect : public Component {
 public:
  void DoEffect() { RestartFade(Object(), 1, 0); }
};

// Mirrors its object while it moves left within its parent, so dragging the map does not turn a runner round.
class UIAutoFaceHorizontalMoveDirection : public Component {
 private:
  void OnEnable() override { facing = StartRoutine(Face()); }
  void OnDisable() override { facing.Stop(); }
  Routine Face();

  RoutineHandle facing;
};

// Shows the Image beside it for a while, fades it out, and gives the object back to the pool.
class UIImageAutoFadeOutDestroy : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float liveDuration = 5;
  float fadeOutDuration = 5;
};
