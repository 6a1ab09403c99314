/*
 * Lands a boss's blow on the hero, with blood and a camera shake; the shake can also be used
 * alone, as the Kraken's drumming does.
 */
#include "game/bosses/hurt_player.h"

#include "engine/render/camera.h"
#include "game/core/camera/camera_shake.h"
#include "game/level/enemies/common_helper.h"
#include "game/player/player_controller.h"

void ShakeScreen(Jolt jolt) {
  SceneObject& camera = Camera::Main()->Object();
  auto cameraShake = camera.GetComponent<CameraShake>();
  // A camera without the component gets one at its first jolt.
  if (!cameraShake) cameraShake = camera.AddComponent<CameraShake>();
  cameraShake->ShakeCamera(jolt.decay, jolt.amplitude);
}

void HurtPlayer(float damage, float shieldPenetration, Jolt jolt) {
  const auto player = ScenePlayer();
  player->Hurt(damage, shieldPenetration);
  player->CreateBloodExp();
  ShakeScreen(jolt);
}
