#pragma once

#include <string>

#include "engine/prelude.h"
#include "game/minigame/game_manager.h"

class BoxCollider;

namespace minigame {

// How a target moves, and which clip it plays when hit.
struct TargetMotion {
  void DescribeIn(Fields& fields) {
    fields.Optional("minIntervalUpdown", minIntervalUpdown);
    fields.Optional("maxIntervalUpdown", maxIntervalUpdown);
    fields.Optional("upY", upY);
    fields.Optional("downY", downY);
    fields.Optional("useHitAnim", useHitAnim);
  }
  float DrawSeconds() const { return Random::Range(minIntervalUpdown, maxIntervalUpdown); }

  // Seconds to rise, and again to sink.
  float minIntervalUpdown = 1.5f;
  float maxIntervalUpdown = 2;
  float upY = 0.2f;
  float downY = -1.6f;
  bool useHitAnim = false;
};

// A zombie or a hostage in a hole. Each time it is activated it rises and sinks once.
class Enemy : public Component {
 public:
  void Describe(Fields& fields) override;

  // Turns the authored worth into what the mode pays. Once, before play.
  void AdjustTo(GAME_MODE mode);
  Point Worth() const { return {bonusEnemy, bonusGold}; }
  // Sends it back down, out of reach.
  void Hit();
  bool IsTouchedInMask(Vec2 touchedPos) const;
  void SetCollidersEnabled(bool enable);

  TargetMotion motion;
  bool overridenCommonSettings = false;

  // Its hole sets these three.
  Ref<SceneObject> hole;
  Ref<BoxCollider> colliderMask;
  // It is down again.
  Delegate<Enemy&> OnAnimCompleted;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Rise();
  void MoveTo(float y, float seconds, Delegate<> onArrival);
  void Complete();

  // The part that moves.
  Ref<SceneObject> trans;
  std::string normalAnim;
  std::string hitAnim;
  // Five times what it pays. A hostage has both below 0.
  int bonusGold = 0;
  int bonusEnemy = 1;
  RoutineHandle rising;
};

}  // namespace minigame
