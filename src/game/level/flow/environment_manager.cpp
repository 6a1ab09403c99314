/*
 * Turns the theme chosen for a level into scene content. EnableEnvironment, which Describe also
 * exposes by name, records the theme and then branches: darkness reconfigures lights that are
 * already in the scene, while snow and fog each spawn a prefab at the position of a marker.
 * Darkness also hands the loadout's vision item to the energy manager and then shows its gauge on
 * the HUD.
 */
#include "game/level/flow/environment_manager.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "game/player/equipment/player_equipment_container.h"
#include "game/player/items_vision_energy_manager.h"
#include "game/ui/hud/game_play_menu.h"

void EnvironmentManager::Describe(Fields& fields) {
  fields.Optional("barrierLight", barrierLight);
  fields.Required("environmentLight", environmentLight);
  fields.Required("fogPrefab", fogPrefab);
  fields.Required("fogSpawnPosition", fogSpawnPosition);
  fields.Required("snowPrefab", snowPrefab);
  fields.Required("snowSpawnPosition", snowSpawnPosition);
  fields.Optional("LightingCameraColor", LightingCameraColor);
  fields.State("currentEnvironmentType", currentEnvironmentType);
  fields.Method("EnableEnvironment", &EnvironmentManager::EnableEnvironment);
}

// The weather is not taken from the pool, which a revive would empty of it.
void EnvironmentManager::EnableEnvironment(EnvironmentType type) {
  // Normal matches none of the branches below, so it is only recorded.
  currentEnvironmentType = type;
  if (type == EnvironmentType::Darkest) EnableDarkness();
  if (type == EnvironmentType::Snow) Instantiate(snowPrefab, {.position = snowSpawnPosition->Position()});
  if (type == EnvironmentType::Fog) Instantiate(fogPrefab, {.position = fogSpawnPosition->Position()});
}

void EnvironmentManager::EnableDarkness() {
  // Without this component the whole dark theme is skipped, the vision item included.
  const auto lighting = Camera::Main()->GetComponent<Lighting>();
  if (!lighting) return Log::Error("Lighting 2d System is not attach to main camera!");
  lighting->SetEnabled(true);
  environmentLight->color = LightingCameraColor.WithAlpha(1);
  environmentLight->Object().SetActive(true);
  SetActiveBarrierLight(true);

  // The lights are set by now, so a loadout without a vision item still gets a dark level, only
  // without the energy gauge.
  const auto* item = GetItemVisionInformation();
  const auto energy = ItemsVisionEnergyManager::Instance();
  if (!item || !energy) return;
  energy->InitVisionItem(*item);
  if (const auto hud = GamePlayMenu::Instance()) hud->SetActiveEnergyUI(true);
}

void EnvironmentManager::SetActiveBarrierLight(bool enable) {
  if (!barrierLight) return Log::Error("Barrier light is null");
  barrierLight->SetActive(enable);
}

const BaseItemVisionInformation* EnvironmentManager::GetItemVisionInformation() const {
  // Only the first item counts. The container keeps ownership, so the pointer must not outlive its
  // entry there.
  const auto& items = PlayerEquipmentContainer::Instance()->baseItemVisionInfors;
  return items.empty() ? nullptr : items.front().get();
}
