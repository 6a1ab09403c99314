/*
 * Takes a light from the pool for an effect in the darkest environment, and remembers which
 * lighting is its own.
 */
#include "game/core/effects/effect_light.h"

#include "game/core/pool/spawner_manager.h"
#include "game/level/flow/environment_manager.h"

void EffectLight::DescribeIn(Fields& fields) {
  fields.Optional("lightTemplate", lightTemplate);
  fields.Optional("lightInformation", lightInformation);
}

void EffectLight::Spawn(Vec2 position) {
  const auto environment = EnvironmentManager::Instance();
  if (!lightTemplate || !environment || environment->CurrentEnvironmentType() != EnvironmentType::Darkest) return;
  Hide();
  lightTwink = SpawnerManager::Instance()->Instantiate(lightTemplate, position)->GetComponent<LightTwinkle>();
  lightTwink->Init(lightInformation);
  lighting = lightTwink->Lighting();
}

void EffectLight::Hide() {
  // The light may have gone back to the pool and been lit for another effect since. Its number
  // then differs, and it is left alone.
  if (lightTwink && lightTwink->Lighting() == lighting) lightTwink->Hide();
  lightTwink = {};
}
