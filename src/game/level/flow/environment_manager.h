#pragma once

#include "engine/prelude.h"

class SpriteRenderer;
struct BaseItemVisionInformation;

enum class EnvironmentType { Normal, Darkest, Snow, Fog };
ENUM_NAMES(EnvironmentType, Normal, Darkest, Snow, Fog)

// Switches on the theme of a level: darkness with its lights and the hero's vision item, snow, or fog.
class EnvironmentManager : public Component {
 public:
  static Ref<EnvironmentManager> Instance() { return FindFirst<EnvironmentManager>(); }

  void Describe(Fields& fields) override;

  EnvironmentType CurrentEnvironmentType() const { return currentEnvironmentType; }
  void SetCurrentEnvironmentType(EnvironmentType type) { currentEnvironmentType = type; }
  void EnableEnvironment(EnvironmentType type);
  void SetActiveBarrierLight(bool enable);
  // Null when the loadout has no vision item.
  const BaseItemVisionInformation* GetItemVisionInformation() const;

  // What is left of the light in a dark level. Its alpha is ignored.
  Color LightingCameraColor = Color::Black();

 private:
  void EnableDarkness();

  Ref<SceneObject> barrierLight;
  Ref<SpriteRenderer> environmentLight;
  Template fogPrefab;
  Ref<SceneObject> fogSpawnPosition;
  Template snowPrefab;
  Ref<SceneObject> snowSpawnPosition;
  EnvironmentType currentEnvironmentType = EnvironmentType::Normal;
};
