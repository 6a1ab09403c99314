#pragma once

#include "engine/prelude.h"
#include "game/core/singleton.h"

struct BaseItemVisionInformation;

// Runs the flash light or the night vision of a dark level. Energy drains while the item is on and comes back while it
// is off.
class ItemsVisionEnergyManager : public InstanceManager<ItemsVisionEnergyManager> {
 public:
  void Describe(Fields& fields) override;

  void InitVisionItem(const BaseItemVisionInformation& info);
  void SetActiveVisionItem(bool enable);
  void ToggleActiveVisionItem() { SetActiveVisionItem(!IsVisionActive()); }
  bool IsVisionActive() const { return visionItem && visionItem->IsActive(); }
  bool IsHaveVisionItem() const { return bool(visionItem); }
  float Energy() const { return visionCurrentEnergy; }

 private:
  void Update() override;

  Template flashLightPrefab;
  Template nightVisionPrefab;

  Ref<SceneObject> visionItem;
  float visionEnergyDecay = 0.5f;
  float visionEnergyRecover = 0.25f;
  float visionEnergyMax = 100;
  float visionCurrentEnergy = 0;
  // The game time of the next tick.
  double visionTimer = 0;
};
