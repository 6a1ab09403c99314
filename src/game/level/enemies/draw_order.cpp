/*
 * Decides which enemies are drawn in front of others. SortingLayerEnemyFixer derives a renderer's
 * order from its screen height when enabled and, while IsUpdateFixing holds, on each update.
 * MapSortingLayerStaticForEnemy overrides that for the enemies its box finds, by switching their
 * fixer off and writing a fixed layer and order.
 */
#include "game/level/enemies/draw_order.h"

#include "engine/render/camera.h"
#include "game/level/enemies/base_enemy.h"
#include "game/level/enemies/common_helper.h"

void SortByScreenHeight(Renderer& renderer) {
  if (const auto camera = Camera::Main()) {
    // Measured in the middle of the view, so that a shake, which rolls the camera, reorders nothing.
    const Vec2 feet{camera->Position().x, renderer.Bounds().min.y};
    // The fraction is dropped: a foot at screen height 200.7 gives -200, and one at 120.2 gives
    // -120, the larger order.
    renderer.sortingOrder = -TruncateToInt(camera->WorldToScreen(feet).y);
  }
}

void SortingLayerEnemyFixer::FixSortingLayer() {
  if (renderer) SortByScreenHeight(*renderer);
}

void SortingLayerEnemyFixer::OnEnable() {
  if (Object().isStatic) IsUpdateFixing = false;
  FixSortingLayer();
}

void SortingLayerEnemyFixer::Update() {
  if (IsUpdateFixing) FixSortingLayer();
}

void MapSortingLayerStaticForEnemy::Describe(Fields& fields) {
  fields.Required("enemyType", enemyType);
  fields.Required("checkingLayermask", checkingLayermask);
  fields.Optional("sortingLayer", sortingLayer);
  fields.Optional("sortingOrder", sortingOrder);
}

Routine MapSortingLayerStaticForEnemy::Watch() {
  const auto area = GetComponent<BoxCollider>();
  for (;;) {
    for (const Hit& hit : CommonHelper::GetHitsBoxCollider(*area, Object(), checkingLayermask)) {
      ChangeSortingLayer(*hit.object);
    }
    co_await Seconds(0.5f);
  }
}

void MapSortingLayerStaticForEnemy::ChangeSortingLayer(const SceneObject& object) const {
  const auto enemy = object.GetComponent<BaseEnemy>();
  if (!enemy || enemy->enemyType != enemyType || !enemy->spriteRenderer) return;
  // A fixer left enabled would overwrite the pinned order on its next update.
  if (const auto fixer = object.GetComponent<SortingLayerEnemyFixer>()) fixer->SetEnabled(false);
  enemy->spriteRenderer->sortingLayer = sortingLayer;
  enemy->spriteRenderer->sortingOrder = sortingOrder;
}
