#pragma once

#include <optional>
#include <vector>

#include "engine/prelude.h"

// Scrolls the picture of the Image on its object vertically, round and round.
class ScrollBackGround : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("scrollSpeed", scrollSpeed); }

 private:
  void OnStart() override;
  void Update() override;
  void OnDisable() override;

  // Pictures a second.
  float scrollSpeed = 0;
  std::optional<Vec2> defaultOffset;
};

// Spins its object. A flat picture shows a turn about x or y by narrowing, as a spinning coin does.
class RotateSceneObject : public Component {
 public:
  void Describe(Fields& fields) override;
  // One step, for one that does not spin by itself.
  void RotateManually(float seconds);

 private:
  void FixedUpdate() override;
  void Turn(float seconds);

  // Degrees a second.
  float rot_speed_x = 0;
  float rot_speed_y = 0;
  float rot_speed_z = 0;
  // Turns only about its own up axis, at `rot_speed_x`.
  bool local = false;
  bool isAuto = true;
  // Degrees turned so far about x and y.
  Vec2 turned{};
};

// Sets the sorting order of the text, or other renderer, on its object.
class SortingLayerUtility : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("layerOrder", layerOrder); }

 private:
  void OnStart() override;

  int layerOrder = 100;
};

// Keeps an explosion hidden until a frame event calls for it.
class AlienFlyEffectScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void EnableEffectExplosion() { SetActiveEffectExplosion(true); }
  void SetActiveEffectExplosion(bool enable);

 private:
  void OnStart() override { SetActiveEffectExplosion(false); }

  Ref<SceneObject> explosionDisappear;
};

// An authoring aid that scales objects whatever their own parents' scales.
class SetWorldScale : public Component {
 public:
  void Describe(Fields& fields) override;
  // Makes each of `objs` as large as it would be under `parent` at `scaleValue`.
  void SetScaleSceneObject();
  static void SetGlobalScale(SceneObject& object, Vec2 globalScale);

 private:
  std::vector<Ref<SceneObject>> objs;
  Ref<SceneObject> parent;
  Vec2 scaleValue{1, 1};
};
