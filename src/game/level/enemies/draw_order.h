#pragma once

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/enemies/damage.h"

// Draws what stands lower on the screen in front: the renderer's order is minus the screen height of its foot.
class SortingLayerEnemyFixer : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("IsUpdateFixing", IsUpdateFixing); }
  void FixSortingLayer();

  bool IsUpdateFixing = true;

 private:
  void OnCreate() override { renderer = GetComponent<Renderer>(); }
  void OnEnable() override;
  void Update() override;

  Ref<Renderer> renderer;
};

// Sprites and skeletons share one kind of renderer, so they are ordered the same way.
class SkeletonSortingLayerEnemyFixer : public SortingLayerEnemyFixer {};

// Sets the order by the rule above. Does nothing without a camera.
void SortByScreenHeight(Renderer& renderer);

// A zone that pins the enemies of one type that touch it to a fixed place in the drawing order, for the rest of their
// life: to pass behind a piece of scenery, say.
class MapSortingLayerStaticForEnemy : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override { StartRoutine(Watch()); }
  Routine Watch();
  void ChangeSortingLayer(const SceneObject& object) const;

  LayerMask checkingLayermask;
  EnemyType enemyType = EnemyType::Zombie_Normal;
  SortingLayer sortingLayer;
  int sortingOrder = 0;
};

// The small bar over a strong enemy's head.
class SpriteHealthBar : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("spriteProgress", spriteProgress); }
  void Fill(float value) { spriteProgress->fill = Clamp01(value); }

 private:
  Ref<SpriteRenderer> spriteProgress;
};
