/*
 * Places the aim marker, shows the circle that fits the grenade and keeps the rings of a circle
 * turning.
 */
#include "game/player/grenades/grenade_indicator.h"

void TargetCircle::Describe(Fields& fields) {
  fields.Required("innerCircle", innerCircle);
  fields.Required("outerCircle", outerCircle);
  fields.Optional("innerSpeed", innerSpeed);
  fields.Optional("outerSpeed", outerSpeed);
}

void TargetCircle::Update() {
  // Scaled by frame time, so a speed of 90 takes 4 seconds a turn at any frame rate.
  innerCircle->Rotate(innerSpeed * Time::Delta());
  outerCircle->Rotate(outerSpeed * Time::Delta());
}

void GrenadeIndicator::Describe(Fields& fields) { fields.Required("targetCircles", targetCircles); }

void GrenadeIndicator::Show(Vec2 position, ITEM_TYPE grenadeType) {
  Object().SetActive(true);
  Object().SetPosition(position);
  // Ice takes index 1 and every other kind index 0.
  const std::size_t shown = grenadeType == ITEM_TYPE::ICE_GRENADE ? 1 : 0;
  for (std::size_t i = 0; i < targetCircles.size(); ++i) targetCircles[i]->Object().SetActive(i == shown);
}
