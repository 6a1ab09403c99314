/*
 * Visual effects that run by themselves once started: tweens drive the fades, and a routine
 * samples the position to choose a facing.
 */
#include "game/ui/hud/hud_effects.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/pool/spawner_manager.h"

void RestartFade(SceneObject& object, float from, float to) {
  // An earlier fade left running would go on changing the opacity set below.
  Tween::KillAll(object);
  object.tint.a = from;
  Tween::Opacity(object, to, 1);
}

Routine UIAutoFaceHorizontalMoveDirection::Face() {
  for (;;) {
    const float lastX = Object().LocalPosition().x;
    co_await Seconds(0.1f);
    // Standing still counts as heading right.
    const bool headsLeft = Object().LocalPosition().x < lastX;
    const Vec2 scale = Object().LocalScale();
    Object().SetLocalScale({headsLeft ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
  }
}

void UIImageAutoFadeOutDestroy::Describe(Fields& fields) {
  fields.Optional("liveDuration", liveDuration);
  fields.Optional("fadeOutDuration", fadeOutDuration);
}

void UIImageAutoFadeOutDestroy::OnEnable() {
  const Ref<Image> image = GetComponent<Image>();
  // A pooled object comes back with the alpha its last fade left, so it is made opaque first.
  image->color.a = 1;
  const Delegate<> giveBack{this, [this] { SpawnerManager::Instance()->Destroy(Object()); }};
  Tween::Fade(image, 0, fadeOutDuration).SetDelay(liveDuration).OnComplete(giveBack);
}

void UIImageAutoFadeOutDestroy::OnDisable() { Tween::KillAll(GetComponent<Image>()); }
