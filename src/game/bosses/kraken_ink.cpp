/*
 * Flies an ink blob to a random place on the screen and leaves a stain there. Splash shows the one
 * shared animation for 0.4 seconds before it lays the stain, so blobs that land close together
 * compete for it.
 */
#include "game/bosses/kraken_ink.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/bosses/abstract_boss.h"
#include "game/core/helpers/motion.h"
#include "game/core/pool/spawner_manager.h"

void BossKrakenInkSpawner::Describe(Fields& fields) {
  fields.Required("spawnPositions", spawnPositions);
  fields.Required("inkPrefab", inkPrefab);
  fields.Required("inkSprites", inkSprites);
  fields.Required("inkSplashAnimation", inkSplashAnimation);
}

void BossKrakenInkSpawner::Validate() {
  RefuseEmpty("spawnPositions", spawnPositions);
  RefuseEmpty("inkSprites", inkSprites);
}

void BossKrakenInkSpawner::Attract(Ref<SceneObject> blob, float unitsPerSecond) {
  const Vec2 slot = GetRandomSpawnPosition();
  const Vec2 target = Camera::Main()->ScreenToWorld(slot);
  // Captured by value, because this runs after Attract has returned. The stain takes the slot in
  // screen coordinates, while the flight needs the world point.
  const auto land = [this, blob, slot] {
    SpawnInk(slot);
    SpawnerManager::Instance()->Destroy(blob);
  };
  KT_RotateHelper::LookAtDestination(blob, target);
  Tween::PathAtSpeed(blob, {target}, unitsPerSecond).OnComplete({this, land});
}

Routine BossKrakenInkSpawner::Splash(Vec2 position) {
  // There is one splash, so a second blob takes it over; each still leaves its stain where it struck.
  inkSplashAnimation->SetActive(false);
  inkSplashAnimation->SetPosition(position);
  inkSplashAnimation->SetActive(true);
  co_await Seconds(0.4f);
  // A splash now a unit or more away belongs to a later blob and stays on for it.
  if (glm::distance(inkSplashAnimation->Position(), position) < 1) inkSplashAnimation->SetActive(false);
  SpawnInkOverLay(position);
}

void BossKrakenInkSpawner::SpawnInkOverLay(Vec2 position) {
  const auto stain = SpawnerManager::Instance()->Instantiate(inkPrefab, Object(), {});
  stain->SetPosition(position);
  stain->GetComponent<Image>()->sprite = GetRandomInkSprite();
}
