/*
 * Gives hits and blasts their look, sound and camera shake. The effect helpers all take their
 * objects from the spawner, and EffectSound can sit on such an effect to give it a voice.
 */
#include "game/player/feedback.h"

#include "engine/render/camera.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"

void SpawnEffect(const Template& effect, Vec2 position) {
  if (effect) SpawnerManager::Instance()->Instantiate(effect, position);
}

void SpawnScaledEffect(const Template& effect, Vec2 position, float size) {
  // Scales from the template, not from the spawned copy, so a reused object does not multiply the
  // size of its last use. A template scale of 2 at size 1.5 gives 3.
  if (effect) SpawnerManager::Instance()->Instantiate(effect, position)->SetLocalScale(effect->LocalScale() * size);
}

void SpawnEffectAbove(const Template& effect, const Hit& hit) {
  if (!hit.collider) return;
  const Rect bounds = hit.collider->Bounds();
  SpawnEffect(effect, {bounds.Center().x, bounds.max.y});
}

void ShakeMainCamera(float decay, float amplitude) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || amplitude <= 0) return;
  Ref<CameraShake> shake = camera->GetComponent<CameraShake>();
  if (!shake) shake = camera->Object().AddComponent<CameraShake>();
  shake->ShakeCamera(decay, amplitude);
}

void EffectSound::Describe(Fields& fields) {
  fields.Required("sounds", sounds);
  fields.Optional("volumeScale", volumeScale);
  fields.Optional("channel", channel);
}

void EffectSound::OnEnable() {
  // An empty list must stop here, as there would be nothing to index below.
  if (sounds.empty()) return;
  const Sound& sound = sounds[Random::Looks().Range(0, static_cast<int>(sounds.size()))];
  if (channel) return SoundManager::Instance()->PlayChannelSound(*channel, sound, volumeScale);
  SoundManager::Instance()->PlaySound(sound, volumeScale);
}
