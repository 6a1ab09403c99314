#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/player/equipment/item_types.h"

// An aim marker: two rings that turn against each other.
class TargetCircle : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<SceneObject> innerCircle;
  Ref<SceneObject> outerCircle;
  // Degrees a second.
  float innerSpeed = 1;
  float outerSpeed = -1;
};

// Shows where a dragged grenade will land.
class GrenadeIndicator : public Component {
 public:
  static Ref<GrenadeIndicator> Instance() { return FindFirst<GrenadeIndicator>(Inactive::Include); }

  void Describe(Fields& fields) override;

  void Show(Vec2 position, ITEM_TYPE grenadeType);
  void Hide() { Object().SetActive(false); }

 private:
  void OnCreate() override { Hide(); }

  // The one for blasts and fire, then the one for ice.
  std::vector<Ref<TargetCircle>> targetCircles;
};
