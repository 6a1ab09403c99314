/*
 * Two ways of minding something else: one component copies a target's position each frame until
 * the target goes, the other turns its object to the player, on enabling and optionally each
 * frame.
 */
#include "game/core/effects/following.h"

#include "game/core/finder.h"
#include "game/core/helpers/motion.h"
#include "game/player/player_controller.h"

void AttachComponent::Describe(Fields& fields) {
  fields.Optional("delayHide", delayHide);
  fields.Method("Hide", &AttachComponent::Hide);
}

void AttachComponent::StartAttach(Ref<SceneObject> target) {
  targetTransform = target;
  IsActive = true;
  // Placed at once, so that it does not wait at its old position for the next Update.
  if (target) Object().SetPosition(target->Position());
}

void AttachComponent::Update() {
  if (!IsActive) return;
  if (!IsTargetGone()) return Object().SetPosition(targetTransform->Position());
  // Let go for good: a pooled target may come back as another missile.
  IsActive = false;
  CallLater("Hide", delayHide);
}

void AttachComponent::OnDisable() {
  IsActive = false;
  // Drops a pending Hide too, so an object disabled during the delay is not destroyed by it.
  CancelCalls();
}

void AutoRotateToPlayer::Describe(Fields& fields) {
  fields.Optional("extraAngle", extraAngle);
  fields.Optional("IsRotateOnUpdate", IsRotateOnUpdate);
}

void AutoRotateToPlayer::Update() {
  if (IsRotateOnUpdate) TurnToPlayer();
}

void AutoRotateToPlayer::TurnToPlayer() {
  const auto finder = Finder::Instance();
  const auto player = finder ? finder->playerController() : nullptr;
  if (player) KT_RotateHelper::LookAtDestination(Object(), player->Position(), extraAngle);
}
