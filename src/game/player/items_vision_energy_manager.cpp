/*
 * Creates the vision item of a level and runs its energy in ticks. InitVisionItem fills the energy
 * and switches the item on. From then on Update drains or refills it, switches the item off at 0
 * and reports each change to the HUD. Before an item exists, both Update and SetActiveVisionItem
 * do nothing.
 */
#include "game/player/items_vision_energy_manager.h"

#include "game/player/equipment/item_records.h"
#include "game/player/player_controller.h"
#include "game/ui/hud/game_play_menu.h"

namespace {
constexpr float kTickSeconds = 0.1f;
}

void ItemsVisionEnergyManager::Describe(Fields& fields) {
  fields.Required("flashLightPrefab", flashLightPrefab);
  fields.Required("nightVisionPrefab", nightVisionPrefab);
  fields.State("visionCurrentEnergy", visionCurrentEnergy);
}

// Neither item comes from the pool, which takes everything back when the hero dies. A flash light needs a hero to
// hold it.
void ItemsVisionEnergyManager::InitVisionItem(const BaseItemVisionInformation& info) {
  if (info.type == BONUS_ATTRIBUTE_TYPE::NIGHT_VISION) {
    visionItem = Instantiate(nightVisionPrefab);
  } else if (const auto player = FindFirst<PlayerController>();
             info.type == BONUS_ATTRIBUTE_TYPE::FLASH_LIGHT && player) {
    visionItem = Instantiate(flashLightPrefab, {.parent = player->positionSpawnFlashLight, .position = Vec2{}});
    // A record of another class leaves the light at the size of its prefab.
    if (const auto* beam = dynamic_cast<const ItemFlashLightInformation*>(&info)) {
      visionItem->SetLocalScale({beam->flashLightWidth, beam->flashLightFar});
    }
  } else {
    return;
  }
  visionCurrentEnergy = visionEnergyMax = info.energyMax;
  // Both rates are amounts per tick, not per second. A decay of 0.5 empties 100 energy in 200
  // ticks, or about 20 seconds.
  visionEnergyDecay = info.energyDecay;
  visionEnergyRecover = info.energyRecover;
  SetActiveVisionItem(true);
}

void ItemsVisionEnergyManager::SetActiveVisionItem(bool enable) {
  if (!visionItem) return;
  visionItem->SetActive(enable);
  if (const auto hud = GamePlayMenu::Instance()) hud->SetButtonEnableEnergyStatusUI(enable);
}

void ItemsVisionEnergyManager::Update() {
  if (!visionItem || !Time::HasReached(visionTimer)) return;
  if (IsVisionActive()) {
    visionCurrentEnergy = std::max(visionCurrentEnergy - visionEnergyDecay, 0.f);
    // The clamp above lands on exactly 0, so the equality test holds.
    if (visionCurrentEnergy == 0) SetActiveVisionItem(false);
  } else if (visionCurrentEnergy < visionEnergyMax) {
    visionCurrentEnergy = std::min(visionCurrentEnergy + visionEnergyRecover, visionEnergyMax);
  } else {
    // Full and switched off: the timer is left in the past, so the first drain comes at the next
    // update after the item is switched on.
    return;
  }
  visionTimer = Time::Now() + kTickSeconds;
  if (const auto hud = GamePlayMenu::Instance()) hud->SetEnergyProgress(visionCurrentEnergy, visionEnergyMax);
}
