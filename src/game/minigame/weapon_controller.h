#pragma once

#include <vector>

#include "engine/prelude.h"

namespace minigame {

class Enemy;

// The hammer. It turns a touch on a target into a hit, scores it, and shows what it was worth.
class WeaponController : public Component {
 public:
  void Describe(Fields& fields) override;
  // For the whole scene; the UI is not affected.
  static void SetInputEnabled(bool enable);

 private:
  void OnStart() override;
  void Update() override;
  Ref<Enemy> TargetAt(Vec2 point) const;
  void Strike(Enemy& target, Vec2 point);
  Routine Swing(Vec2 point);
  void ShowPenalty(int amount, Vec2 hole);
  void ShowGain(int amount, bool isRich, Vec2 hole, Vec2 point);

  LayerMask enemyLayer;
  // Its Animator has "hammer_hit".
  Ref<SceneObject> hammer;
  // Seconds that it is seen for.
  float intervalWeaponAnim = 0.3f;
  // The bangs. The last set is for a hit that pays `halloweenLimitCoinValue` gold or more.
  std::vector<Template> normalCoinsTextEffects, hostageCoinsTextEffects, halloweenCoinsTextEffects;
  int halloweenLimitCoinValue = 200;
  Template deadEffectPrefab;
  RoutineHandle swinging;
};

}  // namespace minigame
