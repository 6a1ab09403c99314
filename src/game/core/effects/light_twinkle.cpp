/*
 * Runs a light's cycle from lit to out: Init sets its look and starts a fade that restarts itself
 * in the other direction each time it completes. A fade-out replaces that cycle, and Hide adds the
 * return to the pool.
 */
#include "game/core/effects/light_twinkle.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/pool/spawner_manager.h"

void LightTwinkle::Describe(Fields& fields) {
  fields.Optional("lightInformation", lightInformation);
  fields.Optional("IndieWorking", IndieWorking);
}

void LightTwinkle::OnCreate() { lightSprite = GetComponent<Renderer>(); }

void LightTwinkle::OnEnable() {
  if (IndieWorking) Init(lightInformation);
}

void LightTwinkle::OnDisable() {
  IsInited = false;
  Tween::KillAll(lightSprite);
}

void LightTwinkle::Init(const LightTwinkleInformation& information) {
  if (IsInited || !IsRunning()) return;
  IsInited = true;
  ++timesLit;
  lightInformation = information;
  // A light that is still fading out can be lit again, so the old fade must not go on beside the
  // new one.
  Tween::KillAll(lightSprite);
  Object().SetLocalScale(information.size);
  lightSprite->color = information.color;
  Twinkle(true);
}

void LightTwinkle::Twinkle(bool isDimming) {
  // An alpha of 0.8 swings between 0.6 and 0.8.
  Tween::Fade(lightSprite, lightInformation.color.a * (isDimming ? 0.75f : 1), lightInformation.twinkRate)
      .OnComplete({this, [this, isDimming] { Twinkle(!isDimming); }});
}

void LightTwinkle::FadeOut(Delegate<> then) {
  if (!IsRunning()) return;
  // Cleared before the fade begins, so Lighting() is 0 from here on and Init is accepted again.
  IsInited = false;
  Tween::KillAll(lightSprite);
  Tween::Fade(lightSprite, 0, lightInformation.fadeOutDuration).OnComplete(std::move(then));
}

void LightTwinkle::Hide() {
  FadeOut({this, [this] { SpawnerManager::Instance()->Destroy(Object()); }});
}

void LightTwinkle::Disable() { FadeOut({}); }
