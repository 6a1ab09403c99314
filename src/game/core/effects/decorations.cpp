/*
 * Small visual behaviours that share no state: a scrolling texture, a spin, a sorting order, a
 * hidden explosion and a rescaling aid. The scroll and the spin work continuously, the first from
 * the clock and the second by adding up fixed steps. The others act once at the start or when
 * their method is called.
 */
#include "game/core/effects/decorations.h"

#include "engine/ui/image.h"

void ScrollBackGround::OnStart() { defaultOffset = GetComponent<Image>()->textureOffset; }

void ScrollBackGround::Update() {
  // Only the fraction is kept, so the offset stays from 0 up to 1: at 0.25 pictures a second, 5
  // seconds give 1.25 and so 0.25.
  GetComponent<Image>()->textureOffset.y = static_cast<float>(glm::fract(Time::Now() * scrollSpeed));
}

void ScrollBackGround::OnDisable() {
  // Empty if the object is disabled before OnStart has run, when there is nothing to put back.
  if (defaultOffset) GetComponent<Image>()->textureOffset = *defaultOffset;
}

void RotateSceneObject::Describe(Fields& fields) {
  fields.Optional("rot_speed_z", rot_speed_z);
  fields.Optional("rot_speed_x", rot_speed_x);
  fields.Optional("rot_speed_y", rot_speed_y);
  fields.Optional("local", local);
  fields.Optional("isAuto", isAuto);
}

void RotateSceneObject::FixedUpdate() {
  if (isAuto) Turn(Time::kStep);
}

void RotateSceneObject::RotateManually(float seconds) {
  if (!isAuto) Turn(seconds);
}

void RotateSceneObject::Turn(float seconds) {
  const Vec3 step = (local ? Vec3(0, rot_speed_x, 0) : Vec3(rot_speed_x, rot_speed_y, rot_speed_z)) * seconds;
  Object().Rotate(step.z);
  // A spin about z alone leaves the object's scale as it is.
  if (Vec2(step) == Vec2{}) return;
  turned = glm::mod(turned + Vec2(step), 360.f);
  // A turn about y narrows the width and one about x the height: 60 degrees about y gives a width
  // of 0.5, and past 90 it is negative, which mirrors the picture.
  Object().SetPose({.scale = {std::cos(Radians(turned.y)), std::cos(Radians(turned.x))}});
}

void SortingLayerUtility::OnStart() {
  if (const auto renderer = GetComponent<Renderer>()) renderer->sortingOrder = layerOrder;
}

void AlienFlyEffectScript::Describe(Fields& fields) {
  fields.Optional("explosionDisappear", explosionDisappear);
  fields.Method("EnableEffectExplosion", &AlienFlyEffectScript::EnableEffectExplosion);
}

void AlienFlyEffectScript::SetActiveEffectExplosion(bool enable) {
  if (explosionDisappear) explosionDisappear->SetActive(enable);
}

void SetWorldScale::Describe(Fields& fields) {
  fields.Optional("objs", objs);
  fields.Optional("parent", parent);
  fields.Optional("scaleValue", scaleValue);
  fields.Method("SetScaleSceneObject", &SetWorldScale::SetScaleSceneObject);
}

void SetWorldScale::SetScaleSceneObject() {
  for (const auto& object : objs) {
    if (object) SetGlobalScale(*object, parent ? parent->WorldScale() * scaleValue : scaleValue);
  }
}

void SetWorldScale::SetGlobalScale(SceneObject& object, Vec2 globalScale) {
  // With its own scale at 1, the object's world scale is what its parents contribute. To be 2 in
  // the world under parents of 4, it gets 0.5. Where a parent's scale is 0 no division is
  // possible, and it stays at 1.
  object.SetLocalScale(1);
  const Vec2 inherited = object.WorldScale();
  if (inherited.x != 0 && inherited.y != 0) object.SetLocalScale(globalScale / inherited);
}
